#pragma once

#include <optional>
#include <string_view>

namespace RemoteConfig {

// The golden-chest offer of the crystal store: `multiplier` chests for a discounted price.
struct GoldenChestConfig {
  static constexpr const char* kRemoteKey = "goldenChestConfig";
  static constexpr const char* kDefaultText = "200|0.25|10";

  int price = 200;
  float discount = 0.25f;
  int multiplier = 10;

  int discountedPrice() const;

  // "price|discount|multiplier". Empty text gives the defaults; a text that does not parse is
  // reported and gives no record, so the caller keeps the one it has.
  static std::optional<GoldenChestConfig> Build(std::string_view remote);
};

}  // namespace RemoteConfig
