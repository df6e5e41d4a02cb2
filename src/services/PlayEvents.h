#pragma once

#include <string>

// Game-service event counters. The desktop has no game service to sign in to, so counters are
// only raised once a sign-in check is installed that says yes.
class PlayEvents {
 public:
  static constexpr const char* kNewUserKey = "NewUser";
  static constexpr const char* eventNewUser = "event_new_user";

  static void IncrementEvent(const std::string& id, int value = 1);
  // Stage ids 0 to 19 have their own event, 20 to 39 share one per five; negative ids count nothing.
  static void IncrementLevelPlayEvent(int index);
  // Once per installation: the new-user counter and the analytics new-user event.
  static void IncrementNewUserEvent();

  // The event id of a stage, or empty for none.
  static std::string LevelPlayEventId(int index);
};
