/*
 * Reads the chest offer from a remote text and works out its final price. Build accepts all three
 * numbers or none, so an offer never mixes remote values with defaults.
 */
#include "config/GoldenChestConfig.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "config/Constants.h"
#include "config/TextParse.h"

namespace RemoteConfig {

int GoldenChestConfig::discountedPrice() const {
  // Widened before multiplying, so two large ints cannot overflow here.
  const int64_t fullPrice = static_cast<int64_t>(price) * multiplier;
  // With the defaults, 200 * 10 is 2000 and 0.75 of that is 1500. Fractions round down. A NaN
  // fails both comparisons in the next check and so gives 0.
  const float discounted = std::floor((1.0f - discount) * static_cast<float>(fullPrice));
  // Remote values could push the product past an int; saturate rather than overflow.
  if (!(discounted < 2147483520.0f)) return discounted > 0 ? std::numeric_limits<int>::max() : 0;
  if (discounted < -2147483520.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(discounted);
}

std::optional<GoldenChestConfig> GoldenChestConfig::Build(std::string_view remote) {
  GoldenChestConfig config;
  if (remote.empty()) return config;
  const auto parts = TextParse::Split(remote, "|");
  const auto price = TextParse::ParseInt(parts[0]);
  const auto discount = parts.size() > 1 ? TextParse::ParseFloat(parts[1], true) : std::nullopt;
  const auto multiplier = parts.size() > 2 ? TextParse::ParseInt(parts[2]) : std::nullopt;
  if (!price || !discount || !multiplier) {
    Constants::LogException(std::string(kRemoteKey) + ": \"" + std::string(remote) +
                            "\" is not price|discount|multiplier");
    return std::nullopt;
  }
  config.price = *price;
  config.discount = *discount;
  config.multiplier = *multiplier;
  return config;
}

}  // namespace RemoteConfig
