#pragma once

#include <cstdint>
#include <optional>

// A date-time in the platform's 64-bit binary form: 100 ns ticks since 0001-01-01 in the low
// 62 bits, the kind in the top two. A local time is stored as its UTC ticks, so `utcTicks`
// needs no time zone; an unspecified time is taken as UTC.
struct BinaryDateTime {
  enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t utcTicks = 0;
  Kind kind = Kind::Utc;

  // Empty when the ticks lie outside the representable years.
  static std::optional<BinaryDateTime> FromBinary(int64_t data);
  int64_t ToBinary() const;
  static BinaryDateTime FromUnixSeconds(int64_t seconds, Kind kind = Kind::Utc);
};
