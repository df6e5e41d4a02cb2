/*
 * Runs a clock from a stamp and the engine's real time: a successful sync stores the answer's date
 * beside the real-time reading taken at that moment, and Now adds the seconds passed since. The
 * static methods share one function-local state, which OnSyncFinished updates when SyncTime's
 * request ends.
 */
#include "core/DateTimeServerU.h"

#include <optional>

#include "core/ActionExtensions.h"
#include "core/DebugU.h"
#include "core/TimeU.h"
#include "platform/engine/Time.h"

namespace Vantiry {
namespace {

struct ClockState {
  bool synced = false;
  std::optional<DateTime> syncedTime;
  DateTime lastSyncedTime = DateTime::DeviceNow();
  double lastSyncedFloat = 0;
  bool syncing = false;
  Event<bool> onSyncTime;
};

ClockState& state() {
  static ClockState clock;
  return clock;
}

void OnSyncFinished(const ServerTimeResponse& response) {
  ClockState& clock = state();
  if (response.success) {
    clock.syncedTime = response.date;
    clock.lastSyncedTime = clock.synced ? response.date : DateTime::DeviceNow();
    clock.lastSyncedFloat = Engine::Time::realtimeAsDouble();
    clock.synced = true;
    // Cleared before the event is raised, so a subscriber that calls SyncTime again is not
    // refused.
    clock.syncing = false;
    ActionExtensions::Fire(clock.onSyncTime, true);
  } else {
    // An earlier stamp survives a failed attempt, and synced stays true.
    clock.syncing = false;
    ActionExtensions::Fire(clock.onSyncTime, false);
  }
}

}  // namespace

void DateTimeServerU::SyncTime(const std::vector<std::string>& urls) {
  ClockState& clock = state();
  if (clock.syncing) {
    if (DebugU::enabled()) DebugU::LogWarning("[DateTimeServerU] already in sync;");
    return;
  }
  // Set before the request, so that an answer delivered inside the call still leaves the flag
  // cleared.
  clock.syncing = true;
  TimeU::GetServerTime(OnSyncFinished, Servers(urls));
}

std::vector<std::string> DateTimeServerU::Servers(const std::vector<std::string>& urls) {
  if (!urls.empty()) return urls;
  return {TimeU::googleURL(), TimeU::baiduURL()};
}

bool DateTimeServerU::synced() { return state().synced; }
bool DateTimeServerU::syncing() { return state().syncing; }

double DateTimeServerU::realAppTime() { return Engine::Time::realtimeAsDouble() - state().lastSyncedFloat; }

DateTime DateTimeServerU::Now() {
  const ClockState& clock = state();
  const DateTime stamp = clock.synced && clock.syncedTime ? *clock.syncedTime : clock.lastSyncedTime;
  // A stamp of 12:00:00 taken at real time 100 reads 12:01:00 at 160.
  return (stamp + TimeSpan::FromSeconds(realAppTime())).ToLocalTime();
}

DateTime DateTimeServerU::UtcNow() { return Now().ToUniversalTime(); }

Event<bool>& DateTimeServerU::onSyncTime() { return state().onSyncTime; }

void DateTimeServerU::Reset() { state() = ClockState(); }

}  // namespace Vantiry
