#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Times kept in the preference store (no profile prefix) as the decimal text of a UTC binary date
// value, read and compared on the trusted clock, so that moving the device clock changes nothing.
class StoredUtcTime {
 public:
  // The stored time's UTC ticks; none when the key is missing or its text does not parse.
  static std::optional<int64_t> Read(const std::string& key);
  // Stores now (trusted clock) plus `seconds`, and saves the store.
  static void StoreFromNow(const std::string& key, int64_t seconds);
  // Whole seconds from now to the stored time; none when nothing is stored or it has passed.
  static std::optional<int64_t> SecondsLeft(const std::string& key);
  static int64_t NowTicks();
  // 119 -> "00:01:59".
  static std::string Clock(int64_t seconds);
};
