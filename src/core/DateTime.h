#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantiry {

// A length of time in 100 ns ticks.
struct TimeSpan {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  static constexpr TimeSpan FromTicks(int64_t t) { return {t}; }
  static constexpr TimeSpan FromMilliseconds(int64_t ms) { return {ms * kTicksPerMillisecond}; }
  static TimeSpan FromSeconds(double seconds);
  static constexpr TimeSpan FromMinutes(int64_t m) { return {m * kTicksPerMinute}; }
  static constexpr TimeSpan FromHours(int64_t h) { return {h * kTicksPerHour}; }
  static constexpr TimeSpan FromDays(int64_t d) { return {d * kTicksPerDay}; }
  static constexpr TimeSpan Zero() { return {0}; }

  // Components, each with the sign of the span: Hours 0..23, Minutes and Seconds 0..59.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  constexpr TimeSpan operator-() const { return {-ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

struct CivilTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// A moment, kept as UTC ticks of 100 ns since 0001-01-01, with the kind it is told in. Local and
// UTC values of one moment hold the same ticks; the kind only decides how it is shown.
class DateTime {
 public:
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  constexpr DateTime(int64_t utcTicks, DateTimeKind kind) : ticks_(utcTicks), kind_(kind) {}

  // The device clock.
  static DateTime DeviceNow();
  static DateTime DeviceUtcNow();

  // Empty for a date outside years 1 to 9999 or a field out of range.
  static std::optional<DateTime> FromUtcCivil(const CivilTime& civil);
  static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);

  int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  DateTime ToUniversalTime() const { return {ticks_, DateTimeKind::Utc}; }
  DateTime ToLocalTime() const { return {ticks_, DateTimeKind::Local}; }
  int64_t ToUnixMilliseconds() const;

  CivilTime UtcCivil() const;
  CivilTime LocalCivil() const;  // in the device's time zone

  // Whole days since 1899-12-30 (the OLE automation day number) of the UTC or local date.
  int UtcDayNumber() const;
  int LocalDayNumber() const;

  // "2026-12-26T09:30:00.000Z": one fixed, culture-free form for stored stamps.
  std::string ToIso8601() const;
  // Reads that form; the fraction is optional, "Z" or a numeric offset is required.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  DateTime operator+(TimeSpan span) const { return {ticks_ + span.ticks, kind_}; }
  DateTime operator-(TimeSpan span) const { return {ticks_ - span.ticks, kind_}; }
  TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Vantiry
