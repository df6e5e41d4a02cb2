#pragma once

#include <vector>

namespace Loot {

// The weighted index every draw uses, on the engine's seeded random generator.
class LootMath {
 public:
  // The first index whose running sum of the scaled weights reaches a uniform draw in
  // [0, total]; 0 for fewer than two weights; -1 when rounding leaves none (no drop then).
  static int GetDropRate(int multiplier, const std::vector<float>& rates);
  static int GetDropRate(const std::vector<float>& rates) { return GetDropRate(1, rates); }
};

}  // namespace Loot
