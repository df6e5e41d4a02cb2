/*
 * Construction, comparison and printing of the shared, nullable text.
 */
#include "localization/Text.h"

#include <ostream>

namespace {
// Gives str() something lasting to refer to when the text is null.
const std::string kEmpty;
}

Text::Text(const char* text) {
  if (text) value_ = std::make_shared<const std::string>(text);
}

Text::Text(std::string text) : value_(std::make_shared<const std::string>(std::move(text))) {}

Text::Text(std::string_view text) : value_(std::make_shared<const std::string>(text)) {}

const std::string& Text::str() const { return value_ ? *value_ : kEmpty; }

bool operator==(const Text& a, const Text& b) {
  // Null equals only null, so a null text and an empty one differ.
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  return *a.value_ == *b.value_;
}

std::ostream& operator<<(std::ostream& out, const Text& text) {
  if (text.isNull()) return out << "(null)";
  return out << '"' << text.str() << '"';
}
