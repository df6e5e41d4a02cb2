#pragma once

#include <string>

// The name a player reads for each achievement of the game-service table
// (content/settings/services.json), from the text store in the current language.
class AchievementTitles {
 public:
  // The entry's name; an entry the text store has no name for is shown as it stands.
  static std::string Of(const std::string& entry);
};
