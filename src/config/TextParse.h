#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading of configuration texts: splitting keeps empty parts, numbers accept surrounding white
// space and a sign, and every read fails softly with an empty optional.
struct TextParse {
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);
  static std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
  static std::string Trim(std::string_view text);
  static std::string ToLower(std::string_view text);

  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseLong(std::string_view text);
  static std::optional<uint8_t> ParseByte(std::string_view text);
  static std::optional<uint16_t> ParseUShort(std::string_view text);
  // Decimal number with '.' as the point; `anyStyle` also allows thousands commas and an exponent.
  static std::optional<float> ParseFloat(std::string_view text, bool anyStyle = false);
};
