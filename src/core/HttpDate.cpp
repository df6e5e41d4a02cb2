/*
 * Reads an HTTP date by trying three fixed layouts in turn on the trimmed text. Each layout has
 * its own function, which walks a Reader cursor from left to right and gives up at the first
 * mismatch. A match must use up the whole text, so trailing characters make it fail. The fields
 * collect in a CivilTime, which is turned into a UTC moment only after one layout has matched.
 */
#include "core/HttpDate.h"

#include <array>
#include <cctype>
#include <string>

namespace Vantiry {
namespace {

constexpr std::array<std::string_view, 7> kShortDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A cursor over the header text; every read either consumes what it wants or fails.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The cursor moves only on a match, so it never passes the end of the text; that matters because
  // substr throws when its start lies beyond the end.
  bool Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool Char(char c) { return Literal(std::string_view(&c, 1)); }
  template <size_t N>
  bool OneOf(const std::array<std::string_view, N>& words, int& index) {
    // Longest first, so "Sunday" is not read as "Sun".
    int best = -1;
    for (size_t i = 0; i < N; ++i) {
      if (text_.substr(at_, words[i].size()) == words[i] && (best < 0 || words[i].size() > words[best].size())) {
        best = static_cast<int>(i);
      }
    }
    if (best < 0) return false;
    at_ += words[best].size();
    index = best;
    return true;
  }
  // Takes exactly `count` digits, with no sign or spaces. On failure neither the cursor nor `out`
  // changes.
  bool Digits(size_t count, int& out) {
    if (at_ + count > text_.size()) return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
      const char c = text_[at_ + i];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    at_ += count;
    out = value;
    return true;
  }
  bool TimeOfDay(CivilTime& civil) {
    return Digits(2, civil.hour) && Char(':') && Digits(2, civil.minute) && Char(':') && Digits(2, civil.second);
  }
  bool AtEnd() const { return at_ == text_.size(); }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// The casts to unsigned char are required, since isspace has undefined behaviour for negative char
// values.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool ParseImfFixdate(std::string_view text, CivilTime& civil) {
  Reader r(text);
  // The weekday must be a known name, but it is not compared with the date.
  int unused = 0;
  if (!r.OneOf(kShortDays, unused) || !r.Literal(", ") || !r.Digits(2, civil.day) || !r.Char(' ')) return false;
  if (!r.OneOf(kMonths, civil.month) || !r.Char(' ') || !r.Digits(4, civil.year) || !r.Char(' ')) return false;
  // OneOf gives a position counted from 0, while months count from 1: "Nov" is found at 10 and
  // becomes 11.
  ++civil.month;
  return r.TimeOfDay(civil) && r.Literal(" GMT") && r.AtEnd();
}

bool ParseRfc850(std::string_view text, int referenceYear, CivilTime& civil) {
  Reader r(text);
  int unused = 0;
  int shortYear = 0;
  if (!r.OneOf(kLongDays, unused) || !r.Literal(", ") || !r.Digits(2, civil.day) || !r.Char('-')) return false;
  if (!r.OneOf(kMonths, civil.month) || !r.Char('-') || !r.Digits(2, shortYear) || !r.Char(' ')) return false;
  ++civil.month;
  // With reference year 2024, "94" first becomes 2094, which is later than 2074, so it drops to
  // 1994; "30" becomes 2030 and stays.
  civil.year = referenceYear / 100 * 100 + shortYear;
  if (civil.year > referenceYear + 50) civil.year -= 100;
  return r.TimeOfDay(civil) && r.Literal(" GMT") && r.AtEnd();
}

bool ParseAsctime(std::string_view text, CivilTime& civil) {
  Reader r(text);
  int unused = 0;
  if (!r.OneOf(kShortDays, unused) || !r.Char(' ') || !r.OneOf(kMonths, civil.month) || !r.Char(' ')) return false;
  ++civil.month;
  // The day is two characters: a space and one digit, or two digits.
  if (r.Char(' ')) {
    if (!r.Digits(1, civil.day)) return false;
  } else if (!r.Digits(2, civil.day)) {
    return false;
  }
  return r.Char(' ') && r.TimeOfDay(civil) && r.Char(' ') && r.Digits(4, civil.year) && r.AtEnd();
}

}  // namespace

std::optional<DateTime> HttpDate::Parse(std::string_view text, int referenceYear) {
  text = Trim(text);
  CivilTime civil;
  if (!ParseImfFixdate(text, civil)) {
    // A failed attempt can leave some fields filled in, so the next one starts from a fresh
    // CivilTime.
    civil = {};
    if (!ParseRfc850(text, referenceYear, civil)) {
      civil = {};
      if (!ParseAsctime(text, civil)) return std::nullopt;
    }
  }
  // The layouts check digits and not calendar ranges, so 30 Feb gets this far and is left to
  // FromUtcCivil.
  return DateTime::FromUtcCivil(civil);
}

// The device clock supplies only the reference year, which matters just for the two-digit years of
// the RFC 850 form.
std::optional<DateTime> HttpDate::Parse(std::string_view text) {
  return Parse(text, DateTime::DeviceUtcNow().UtcCivil().year);
}

}  // namespace Vantiry
