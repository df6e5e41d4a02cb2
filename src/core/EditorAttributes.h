#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vantiry {

// Field annotations for the editor's inspector; the game only carries their data.

struct BetterArrayDrawer {
  struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
  };

  BetterArrayDrawer() = default;
  explicit BetterArrayDrawer(std::string format) : customIndexFormat(std::move(format)) {}
  BetterArrayDrawer(std::string format, uint8_t r, uint8_t g, uint8_t b, bool intervaled = false)
      : customIndexFormat(std::move(format)), intervaled(intervaled) {
    // A zero channel means no colour was asked for.
    if (r != 0 && g != 0 && b != 0) color = Rgba{r, g, b, 255};
  }

  std::optional<Rgba> color;
  std::string customIndexFormat = "{0}.";
  bool intervaled = false;
};

struct TestDrawer {
  explicit TestDrawer(std::string attributeName) : attributeName(std::move(attributeName)) {}
  std::string attributeName;
};

struct RegexStringFieldDrawer {
  RegexStringFieldDrawer(std::string pattern, std::string helpMessage)
      : pattern(std::move(pattern)), helpMessage(std::move(helpMessage)) {}
  std::string pattern;
  std::string helpMessage;
};

struct EnumFlag {};
struct EnumFlagDrawer {};

}  // namespace Vantiry
