#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Color.h"

namespace Vantiry {

// A colour of one byte a channel.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;
  bool operator==(const Color32&) const = default;
};

class ColorU {
 public:
  // Six upper-case hexadecimal digits, red, green, blue; alpha is ignored.
  static std::string ColorToHex(Color32 color);
  // Three two-digit hexadecimal numbers at positions 0, 2 and 4, alpha 1. Throws
  // std::invalid_argument for a text shorter than six characters or a pair that is not hex.
  static Engine::Color HexToColor(std::string_view hex);
};

class ColorExtensions {
 public:
  static std::string ToHex(Color32 color) { return ColorU::ColorToHex(color); }
};

}  // namespace Vantiry
