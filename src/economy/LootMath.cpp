/*
 * Draws a weighted index by walking the running sum of the weights until it reaches one uniform
 * draw.
 */
#include "economy/LootMath.h"

#include "platform/base/Random.h"

namespace Loot {

int LootMath::GetDropRate(int multiplier, const std::vector<float>& rates) {
  if (rates.size() < 2) return 0;
  std::vector<float> scaled(rates);
  float total = 0.0f;
  for (float& rate : scaled) {
    rate *= static_cast<float>(multiplier);
    total += rate;
  }
  const float r = Engine::Random::Range(0.0f, total);
  float running = 0.0f;
  for (size_t i = 0; i < scaled.size(); ++i) {
    running += scaled[i];
    // With weights 1 and 3 and r = 2.5, index 0 stops at 1 and index 1 reaches 4, so 1 is
    // returned.
    if (running >= r) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Loot
