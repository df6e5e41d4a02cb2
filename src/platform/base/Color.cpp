/*
 * Converts colours to and from hex text, giving no value for malformed input.
 */
#include "platform/base/Color.h"

#include <cstdio>

namespace Engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  // An even length also guarantees that every digit read below has its partner.
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha stays 255 when only six digits are given.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex(bool withAlpha) const {
  // Channels outside 0..1 are clamped, so each takes exactly two digits; 0.5 gives 127.5, rounded
  // to 128, "80".
  auto byte = [](float v) { return static_cast<unsigned>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
  char text[10];
  if (withAlpha)
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
  else
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(r), byte(g), byte(b));
  return text;
}

}  // namespace Engine
