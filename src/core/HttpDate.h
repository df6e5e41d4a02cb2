#pragma once

#include <optional>
#include <string_view>

#include "core/DateTime.h"

namespace Vantiry {

// The HTTP date of a "Date" header, read as the fixed format it is (never by the device's
// language): IMF-fixdate "Sun, 06 Nov 1994 08:49:37 GMT", and the obsolete RFC 850
// "Sunday, 06-Nov-94 08:49:37 GMT" and asctime "Sun Nov  6 08:49:37 1994" forms.
class HttpDate {
 public:
  // The moment as UTC; empty when the text is none of the three forms or names no real date.
  // A two-digit year is put in the century that makes it at most 50 years after `referenceYear`.
  static std::optional<DateTime> Parse(std::string_view text, int referenceYear);
  static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace Vantiry
