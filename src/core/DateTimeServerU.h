#pragma once

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"

namespace Engine {
class Component;
}

namespace Vantiry {

// A clock the device's owner cannot move: the time of a web server's "Date" header plus the
// real time elapsed on the device since the answer came.
class DateTimeServerU {
 public:
  // Refused (with a debug warning) while a request is under way; an empty list asks the two
  // default endpoints.
  static void SyncTime(const std::vector<std::string>& urls = {});
  // The servers a sync with `urls` asks, in order: those given, else the server-time settings' two.
  static std::vector<std::string> Servers(const std::vector<std::string>& urls);
  // The component is not used; kept for callers that pass their own.
  static void SyncTime(const Engine::Component*, const std::vector<std::string>& urls) { SyncTime(urls); }

  static bool synced();
  static bool syncing();
  // Real seconds since the stamp was taken.
  static double realAppTime();
  static DateTime Now();
  static DateTime UtcNow();
  // Raised at the end of every attempt; true on success.
  static Event<bool>& onSyncTime();

  // Back to the state of first use (test fixtures).
  static void Reset();
};

}  // namespace Vantiry
