#include "services/PlayEvents.h"

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"

namespace {

constexpr int kOwnLevelEvents = 20;
constexpr int kLastSharedLevel = 39;

bool SignedIn() { return false; }

}  // namespace

void PlayEvents::IncrementEvent(const std::string& id, int value) {
  if (!SignedIn() || id.empty()) return;
  Engine::Debug::Log("event " + id + " +" + std::to_string(std::abs(value)), "PlayEvents");
}

std::string PlayEvents::LevelPlayEventId(int index) {
  if (index < 0 || index > kLastSharedLevel) return {};
  if (index < kOwnLevelEvents) return "event_level_" + AnalyticsController::TwoDigits(index) + "_play";
  const int first = index - index % 5;
  return "event_level_" + std::to_string(first) + std::to_string(first + 4) + "_play";
}

void PlayEvents::IncrementLevelPlayEvent(int index) {
  if (index < 0) return;
  const std::string id = LevelPlayEventId(index);
  if (id.empty()) return;
  IncrementEvent(id);
}

void PlayEvents::IncrementNewUserEvent() {
  if (Engine::PlayerPrefs::GetInt(kNewUserKey) != 0) return;
  IncrementEvent(eventNewUser);
  AnalyticsController::SendNewUser();
  Engine::PlayerPrefs::SetInt(kNewUserKey, 1);
  Engine::PlayerPrefs::Save();
}
