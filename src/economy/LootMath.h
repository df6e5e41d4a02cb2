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

  // The weights of a table's entries, in order: each entry's `rate`.
  template <typename Entries>
  static std::vector<float> Rates(const Entries& entries) {
    std::vector<float> rates;
    rates.reserve(entries.size());
    for (const auto& entry : entries) rates.push_back(entry.rate);
    return rates;
  }
};

}  // namespace Loot
