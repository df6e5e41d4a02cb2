/*
 * Converts between byte colours and six-digit hexadecimal text, checking each pair of characters
 * on the way in.
 */
#include "core/ColorU.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace Vantiry {
namespace {

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two characters that hold one or two hex digits, white space around them allowed.
int ParsePair(std::string_view pair) {
  int value = 0;
  int digits = 0;
  bool ended = false;
  for (const char c : pair) {
    // The cast matters because std::isspace is undefined for negative char values.
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (digits > 0) ended = true;
      continue;
    }
    const int digit = HexDigit(c);
    if (digit < 0 || ended) throw std::invalid_argument("HexToColor: not a hexadecimal pair \"" + std::string(pair) + "\"");
    // "7F" goes 7, then 7 * 16 + 15 = 127; " 7" gives 7.
    value = value * 16 + digit;
    ++digits;
  }
  if (digits == 0) throw std::invalid_argument("HexToColor: empty pair \"" + std::string(pair) + "\"");
  return value;
}

}  // namespace

std::string ColorU::ColorToHex(Color32 color) {
  // Six digits and the terminating zero.
  char text[7];
  std::snprintf(text, sizeof(text), "%02X%02X%02X", color.r, color.g, color.b);
  return text;
}

Engine::Color ColorU::HexToColor(std::string_view hex) {
  // Characters after the sixth are ignored, but a leading "#" fails in the first pair.
  if (hex.size() < 6) throw std::invalid_argument("HexToColor: \"" + std::string(hex) + "\" is shorter than six characters");
  // "80" becomes 128 / 255, about 0.502.
  const float r = ParsePair(hex.substr(0, 2)) / 255.0f;
  const float g = ParsePair(hex.substr(2, 2)) / 255.0f;
  const float b = ParsePair(hex.substr(4, 2)) / 255.0f;
  return {r, g, b, 1.0f};
}

}  // namespace Vantiry
