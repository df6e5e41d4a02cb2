#pragma once

#include <map>
#include <string>
#include <vector>

// The game-service event counters the game raises, by their configured ids. Counting needs the
// events switch on and a signed-in player; the analytics halves go out regardless.
class PlayEvents {
 public:
  static constexpr const char* kNewUserKey = "NewUser";
  static constexpr int kTutorialSteps = 13;

  // The configured ids, looked up when first used.
  static const std::vector<std::string>& eventTutorialSteps();
  static const std::map<std::string, std::string>& eventHeroesUse();  // display name -> id
  static const std::vector<std::string>& eventLevelPlay();             // 20 stages, then 4 shared
  static const std::string& eventGoldSource();
  static const std::string& eventGoldSink();
  static const std::string& eventCrystalSource();
  static const std::string& eventCrystalSink();
  static const std::string& eventNewUser();

  static void IncrementEvent(const std::string& id, int value = 1);
  // The analytics step always; steps 0 to 12 count their own event.
  static void IncrementTutorialEvent(int index);
  // Only the eleven heroes with an event of their own count and report.
  static void IncrementHeroUseEvent(const std::string& name);
  // Stage ids 0 to 19 have their own event, 20 to 39 share one per five; negative ids count nothing.
  static void IncrementLevelPlayEvent(int index);
  // Once per installation: the new-user counter and the analytics new-user event.
  static void IncrementNewUserEvent();

  // The tables are looked up again at the next use (test fixtures).
  static void Reset();
};
