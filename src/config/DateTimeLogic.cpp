/*
 * Answers what time it is from the best of three clocks and reads date texts. UtcNow asks the
 * server clock first, then the trusted time, then the device, and while the server answers it also
 * corrects the trusted time. TryParse tries a zoned ISO text before the forms without a zone, and
 * Parse wraps it to throw instead of giving none.
 */
#include "config/DateTimeLogic.h"

#include <stdexcept>
#include <string>

#include "config/TextParse.h"
#include "core/DateTimeServerU.h"

namespace {

constexpr Vantiry::TimeSpan kMaxDrift = Vantiry::TimeSpan::FromMilliseconds(1000);

// Reads exactly the given count of digits, so "9:30" fails where two are wanted. The position
// moves only on success, but value may be left half-read after a failure. Ranges are not checked
// here: a minute of "99" is read as 99.
bool ReadNumber(std::string_view text, size_t& at, size_t digits, int& value) {
  if (at + digits > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < digits; ++i) {
    const char c = text[at + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  at += digits;
  return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// "HH:mm" or "HH:mm:ss" at the end of the text.
bool ReadTime(std::string_view text, size_t& at, Vantiry::CivilTime& civil) {
  if (!ReadNumber(text, at, 2, civil.hour) || !Expect(text, at, ':') ||
      !ReadNumber(text, at, 2, civil.minute))
    return false;
  if (at == text.size()) return true;
  return Expect(text, at, ':') && ReadNumber(text, at, 2, civil.second) && at == text.size();
}

bool ReadOptionalTime(std::string_view text, size_t& at, Vantiry::CivilTime& civil) {
  if (at == text.size()) return true;
  if (text[at] != ' ' && text[at] != 'T') return false;
  ++at;
  return ReadTime(text, at, civil);
}

std::optional<Vantiry::CivilTime> ReadUnzoned(std::string_view text) {
  Vantiry::CivilTime civil;
  size_t at = 0;
  const bool isoDate = ReadNumber(text, at, 4, civil.year) && Expect(text, at, '-') &&
                       ReadNumber(text, at, 2, civil.month) && Expect(text, at, '-') &&
                       ReadNumber(text, at, 2, civil.day);
  if (isoDate) return ReadOptionalTime(text, at, civil) ? std::optional(civil) : std::nullopt;
  // The ISO try may have moved the position and written fields: "12/26/2026" leaves 12 in the year
  // before it fails at the slash. Both are reset for the month-first try.
  at = 0;
  civil = {};
  const bool usDate = ReadNumber(text, at, 2, civil.month) && Expect(text, at, '/') &&
                      ReadNumber(text, at, 2, civil.day) && Expect(text, at, '/') &&
                      ReadNumber(text, at, 4, civil.year);
  if (usDate && ReadOptionalTime(text, at, civil)) return civil;
  return std::nullopt;
}

}  // namespace

const std::shared_ptr<DateTimeLogic>& DateTimeLogic::shared() {
  // Built on the first call and kept for the rest of the run, so each caller shares one clock.
  static const auto logic = std::make_shared<DateTimeLogic>(
      ServerClock{Vantiry::DateTimeServerU::synced, Vantiry::DateTimeServerU::UtcNow},
      TrustedTime::instance(), Vantiry::DateTime::DeviceUtcNow);
  return logic;
}

DateTimeLogic::DateTimeLogic(ServerClock server, TrustedTime& trusted,
                             std::function<Vantiry::DateTime()> deviceUtcNow)
    : server_(std::move(server)), trusted_(trusted), deviceUtcNow_(std::move(deviceUtcNow)) {}

bool DateTimeLogic::synced() const { return server_.synced() || !trusted_.isRunningOnSystemTime(); }

Vantiry::DateTime DateTimeLogic::UtcNow() const {
  if (server_.synced()) {
    const Vantiry::DateTime serverNow = server_.utcNow().ToUniversalTime();
    // The server's time also anchors the trusted time, for the runs that cannot reach it.
    const Vantiry::TimeSpan drift = trusted_.UtcNow() - serverNow;
    // The drift is tested in both directions: a trusted time 1001 ms ahead or behind is anchored
    // again, one exactly 1000 ms off is left alone.
    if (trusted_.isRunningOnSystemTime() || drift > kMaxDrift || -drift > kMaxDrift)
      trusted_.Anchor(serverNow);
    return serverNow;
  }
  if (!trusted_.isRunningOnSystemTime()) return trusted_.UtcNow();
  // Last resort, reached only when synced() is false, so callers that need a reliable time must
  // check that first.
  return deviceUtcNow_();
}

std::optional<Vantiry::DateTime> DateTimeLogic::TryParse(std::string_view dateString) {
  const std::string text = TextParse::Trim(dateString);
  if (const auto zoned = Vantiry::DateTime::ParseIso8601(text)) return *zoned;
  // The fields go through the UTC conversion only to get ticks; the kind is then replaced, as the
  // text named no zone.
  if (const auto civil = ReadUnzoned(text))
    if (const auto date = Vantiry::DateTime::FromUtcCivil(*civil))
      return Vantiry::DateTime(date->ticks(), Vantiry::DateTimeKind::Unspecified);
  return std::nullopt;
}

Vantiry::DateTime DateTimeLogic::Parse(std::string_view dateString) {
  if (const auto date = TryParse(dateString)) return *date;
  throw std::invalid_argument("not a date-time: \"" + TextParse::Trim(dateString) + "\"");
}
