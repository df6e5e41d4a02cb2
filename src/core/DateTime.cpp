/*
 * Implements time spans and date-times as 64-bit counts of 100-nanosecond ticks, with dates
 * counted from 0001-01-01. Calendar fields, day numbers, Unix milliseconds and ISO 8601 text are
 * all worked out from that one count. Civil fields become ticks through FromUtcCivil, which
 * validates them and is also the last stage of parsing; CivilFromTicks goes the other way. Local
 * results first add the device's zone offset and then use the same arithmetic as UTC.
 */
#include "core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Vantiry {
namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
// 0001-01-01 and 1899-12-30 as days since 1970-01-01.
constexpr int64_t kEpochDaysFromYearOne = DateTime::kUnixEpochTicks / kTicksPerDay;
constexpr int64_t kOleEpochDaysFromYearOne = 693593;

// Rounds down where plain division rounds towards zero: -1 by 1000 gives -1, not 0, while -2000 by
// 1000 stays -2. Moments before an epoch depend on this.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t DaysFromCivil(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  // Counts from 1970-01-01 and is negative before it. The date must be a real one; FromUtcCivil
  // checks that before calling.
  return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}.time_since_epoch().count();
}

CivilTime CivilFromTicks(int64_t ticks) {
  using namespace std::chrono;
  // Rounding down keeps inDay between 0 and one tick short of a day, even if a zone offset takes
  // the ticks below zero.
  const int64_t daysSinceYearOne = FloorDiv(ticks, kTicksPerDay);
  const int64_t inDay = ticks - daysSinceYearOne * kTicksPerDay;
  const year_month_day date{sys_days{days{daysSinceYearOne - kEpochDaysFromYearOne}}};
  CivilTime civil;
  civil.year = static_cast<int>(date.year());
  civil.month = static_cast<int>(static_cast<unsigned>(date.month()));
  civil.day = static_cast<int>(static_cast<unsigned>(date.day()));
  civil.hour = static_cast<int>(inDay / TimeSpan::kTicksPerHour);
  // Minutes since midnight, then the rest within the hour: 13:45 is 825, and 825 % 60 is 45.
  civil.minute = static_cast<int>(inDay / TimeSpan::kTicksPerMinute % 60);
  civil.second = static_cast<int>(inDay / kTicksPerSecond % 60);
  civil.millisecond = static_cast<int>(inDay / TimeSpan::kTicksPerMillisecond % 1000);
  return civil;
}

int64_t LocalOffsetTicks(int64_t utcTicks) {
  // The C library counts whole seconds from 1970, hence the change of epoch and unit.
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, kTicksPerSecond));
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is seconds east of UTC at that very moment, so daylight saving is included and the
  // offset can differ between two dates.
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// Reads exactly count digits, with no sign or spaces. The position and the result change only on
// success.
bool ReadDigits(std::string_view text, size_t& at, size_t count, int& out) {
  if (at + count > text.size()) return false;
  int value = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += count;
  out = value;
  return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Rounds to the nearest tick; 0.5 s becomes 5,000,000.
  return {static_cast<int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)))};
}

std::string TimeSpan::ToString() const {
  // Negating the smallest int64_t would overflow, so one is added before the negation and again
  // after it, in unsigned: -5 gives 4, then 5.
  const uint64_t magnitude = ticks < 0 ? static_cast<uint64_t>(-(ticks + 1)) + 1 : static_cast<uint64_t>(ticks);
  const uint64_t days = magnitude / kTicksPerDay;
  const uint64_t hours = magnitude / kTicksPerHour % 24;
  const uint64_t minutes = magnitude / kTicksPerMinute % 60;
  const uint64_t seconds = magnitude / kTicksPerSecond % 60;
  const uint64_t fraction = magnitude % kTicksPerSecond;
  char text[64];
  int length = std::snprintf(text, sizeof(text), "%s", ticks < 0 ? "-" : "");
  // Days appear only when there are some, and the fraction only when it is not zero: -90061.5 s
  // prints as "-1.01:01:01.5000000".
  if (days > 0) length += std::snprintf(text + length, sizeof(text) - length, "%llu.", static_cast<unsigned long long>(days));
  length += std::snprintf(text + length, sizeof(text) - length, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                          static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
  if (fraction > 0) std::snprintf(text + length, sizeof(text) - length, ".%07llu", static_cast<unsigned long long>(fraction));
  return text;
}

DateTime DateTime::DeviceUtcNow() {
  using namespace std::chrono;
  // Cast to ticks explicitly, because the unit of system_clock differs between platforms.
  const int64_t sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
                                 system_clock::now().time_since_epoch()).count();
  return {kUnixEpochTicks + sinceEpoch, DateTimeKind::Utc};
}

DateTime DateTime::DeviceNow() { return DeviceUtcNow().ToLocalTime(); }

std::optional<DateTime> DateTime::FromUtcCivil(const CivilTime& c) {
  using namespace std::chrono;
  // Second 60 is let through and carries over: 23:59:60 becomes midnight of the next day. The
  // month and day are checked here before they are cast to unsigned below.
  if (c.year < 1 || c.year > 9999 || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 ||
      c.second > 60 || c.millisecond < 0 || c.millisecond > 999 || c.month < 1 || c.month > 12 || c.day < 1) {
    return std::nullopt;
  }
  const year_month_day date{std::chrono::year{c.year} / std::chrono::month{static_cast<unsigned>(c.month)} /
                            std::chrono::day{static_cast<unsigned>(c.day)}};
  // Catches days the month does not have, such as 30 February.
  if (!date.ok()) return std::nullopt;
  const int64_t days = DaysFromCivil(c.year, c.month, c.day) + kEpochDaysFromYearOne;
  const int64_t ticks = days * kTicksPerDay + c.hour * TimeSpan::kTicksPerHour + c.minute * TimeSpan::kTicksPerMinute +
                        c.second * kTicksPerSecond + c.millisecond * TimeSpan::kTicksPerMillisecond;
  // Second 60 can carry past the end of year 9999, so the total is checked too.
  if (ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
  return {kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond, kind};
}

int64_t DateTime::ToUnixMilliseconds() const {
  // Rounds down, so one tick before 1970 is -1 and not 0.
  return FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

CivilTime DateTime::UtcCivil() const { return CivilFromTicks(ticks_); }

// Reads ticks_ as UTC and shifts by the offset valid at that moment.
CivilTime DateTime::LocalCivil() const { return CivilFromTicks(ticks_ + LocalOffsetTicks(ticks_)); }

int DateTime::UtcDayNumber() const {
  // Day 0 is 1899-12-30, which makes 1970-01-01 day 25569.
  return static_cast<int>(FloorDiv(ticks_, kTicksPerDay) - kOleEpochDaysFromYearOne);
}

int DateTime::LocalDayNumber() const {
  // Can differ from the UTC day: 23:30 UTC in a zone one hour east already belongs to the next
  // day.
  return static_cast<int>(FloorDiv(ticks_ + LocalOffsetTicks(ticks_), kTicksPerDay) - kOleEpochDaysFromYearOne);
}

std::string DateTime::ToIso8601() const {
  const CivilTime c = UtcCivil();
  char text[32];
  // Stops at milliseconds, so finer ticks are lost when the text is parsed again.
  std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", c.year, c.month, c.day, c.hour, c.minute,
                c.second, c.millisecond);
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  CivilTime c;
  size_t at = 0;
  // Widths and separators are fixed. The || chain runs left to right, each step moving the
  // position on, and stops at the first mismatch.
  if (!ReadDigits(text, at, 4, c.year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, c.month) ||
      !Expect(text, at, '-') || !ReadDigits(text, at, 2, c.day) || !Expect(text, at, 'T') ||
      !ReadDigits(text, at, 2, c.hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, c.minute) ||
      !Expect(text, at, ':') || !ReadDigits(text, at, 2, c.second)) {
    return std::nullopt;
  }
  int64_t fractionTicks = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    int64_t scale = kTicksPerSecond;
    size_t digits = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // The first digit is worth 1,000,000 ticks, so ".25" gives 2,000,000 + 500,000. After seven
      // digits the scale is 0, and further digits are accepted but add nothing.
      scale /= 10;
      if (scale > 0) fractionTicks += (text[at] - '0') * scale;
      ++at;
      ++digits;
    }
    // A point with no digit after it is refused.
    if (digits == 0) return std::nullopt;
  }
  int64_t offsetTicks = 0;
  if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const int sign = text[at] == '-' ? -1 : 1;
    ++at;
    int hours = 0, minutes = 0;
    if (!ReadDigits(text, at, 2, hours) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minutes) ||
        hours > 23 || minutes > 59) {
      return std::nullopt;
    }
    // The offset tells how far the written time is ahead of UTC and is therefore subtracted at the
    // end: 12:00:00+02:00 is 10:00 UTC.
    offsetTicks = sign * (hours * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute);
  } else {
    // A text without a zone is refused rather than taken as local or UTC.
    return std::nullopt;
  }
  // Refuses left-over characters, and also second 60, which FromUtcCivil would accept.
  if (at != text.size() || c.second > 59) return std::nullopt;
  const auto moment = FromUtcCivil(c);
  if (!moment) return std::nullopt;
  // The fraction is added here because CivilTime holds nothing finer than milliseconds.
  return DateTime(moment->ticks() + fractionTicks - offsetTicks, DateTimeKind::Utc);
}

}  // namespace Vantiry
