#pragma once

#include <map>
#include <string>

// The outside services' configuration from content/settings/services.json: the mediation
// service's application key and its simulated placement, the hosted issue form (an empty
// address posts nothing) and the game-service ids by their names.
struct ServicesSettings {
  static constexpr const char* kFile = "settings/services.json";

  std::string adKey;
  bool noFill = false;          // the local mediation service has no video to show
  float videoSeconds = 5.0f;    // how long a simulated ad stays on screen
  std::string issueFormAddress;
  std::string issueFormFieldId;
  std::map<std::string, std::string> achievements;
  std::map<std::string, std::string> leaderboards;
  std::map<std::string, std::string> events;

  // Read once on first use; a missing or broken file or field keeps the defaults and says why.
  static ServicesSettings& current();
  static ServicesSettings Load(const std::string& contentDir);
  // The id configured for a name of the id table (or for the save key of an achievement that
  // stands for one); the name itself, logged, when none is.
  static std::string Id(const std::string& name);
  // The table's name for a save key that stands for one of its achievements; others unchanged.
  static std::string EntryOf(const std::string& name);
  // The next current() reads the file again (test fixtures).
  static void Forget();
};
