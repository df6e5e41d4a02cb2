#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UILabel;
}

// The local game service's achievements and leaderboards screen: the configured entries in two
// columns with what the store holds for each, over the scene until closed.
class GameServicesPanel : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UI/GameServicesPanel";
  static constexpr size_t kLinesPerColumn = 20;
  static constexpr const char* kUnlockedColour = "[7CFC7C]";
  static constexpr const char* kLockedColour = "[8C8C8C]";

  struct AchievementLine {
    std::string title;
    bool unlocked = false;
    // The title in its state's colour.
    std::string text() const;
  };

  // Makes this panel the wrapper's achievement and leaderboard screens.
  static void Install();
  static void ShowAchievements();
  static void ShowLeaderboards(const std::string& leaderboard);
  static std::vector<AchievementLine> AchievementLines();
  static std::vector<std::string> LeaderboardLines(const std::string& leaderboard);

  void Reflect(Engine::Reflector& reflector) override;
  void Close();

  Engine::Ref<Engine::UILabel> title;
  Engine::Ref<Engine::UILabel> leftColumn;
  Engine::Ref<Engine::UILabel> rightColumn;

 private:
  static void Open(const std::string& heading, const std::vector<std::string>& lines);
  void Fill(const std::string& heading, const std::vector<std::string>& lines);
};
