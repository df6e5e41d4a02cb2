/*
 * Splits, trims and lower-cases configuration texts and turns them into numbers. The integer
 * readers all go through ParseIntegral, the narrow ones by parsing 32 bits and then checking the
 * range. A number must fill the whole trimmed text, otherwise the result is empty.
 */
#include "config/TextParse.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The cast matters: std::isspace is undefined for negative char values, which bytes of UTF-8 text
// can have.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

template <typename T>
std::optional<T> ParseIntegral(std::string_view text) {
  const std::string trimmed = TextParse::Trim(text);
  std::string_view digits = trimmed;
  // std::from_chars takes no plus sign, so one is removed here; a second, as in "++5", is refused
  // below.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // std::from_chars stops at the first character it cannot use, so without the comparison with the
  // end "12px" would read as 12.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> TextParse::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would match at every position without moving `start`, and the loop below
  // would never end.
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The rest after the last separator is always added: "a,,b" gives "a", "" and "b", and an
      // empty text gives one empty part.
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::vector<std::string> TextParse::SplitNonEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (std::string& part : Split(text, separator))
    if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

std::string TextParse::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string TextParse::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::optional<int32_t> TextParse::ParseInt(std::string_view text) { return ParseIntegral<int32_t>(text); }
std::optional<int64_t> TextParse::ParseLong(std::string_view text) { return ParseIntegral<int64_t>(text); }
std::optional<uint8_t> TextParse::ParseByte(std::string_view text) {
  // An unsigned parse still accepts "-0", as the usual number readers do.
  const auto value = ParseIntegral<int32_t>(text);
  // Checked before the cast, so 256 is refused instead of wrapping to 0.
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return static_cast<uint8_t>(*value);
}
std::optional<uint16_t> TextParse::ParseUShort(std::string_view text) {
  const auto value = ParseIntegral<int32_t>(text);
  if (!value || *value < 0 || *value > 65535) return std::nullopt;
  return static_cast<uint16_t>(*value);
}

std::optional<float> TextParse::ParseFloat(std::string_view text, bool anyStyle) {
  std::string number = Trim(text);
  // Commas go wherever they stand, so "1,234.5" reads as 1234.5; without `anyStyle` the comma
  // makes the read fail.
  if (anyStyle) std::erase(number, ',');
  std::string_view view = number;
  if (!view.empty() && view.front() == '+') view.remove_prefix(1);
  if (view.empty() || view.front() == '+') return std::nullopt;
  const auto format = anyStyle ? std::chars_format::general : std::chars_format::fixed;
  float value = 0;
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value, format);
  // std::from_chars also accepts "inf" and "nan", so the isfinite test is what keeps them out.
  if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}
