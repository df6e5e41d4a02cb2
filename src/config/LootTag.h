#pragma once

#include <cstdint>

namespace Loot {

// Loot tags of arenas, rewards and chests; a set of flags.
enum class LootTag : int32_t {
  None = 0,
  Free = 1,
  Badge = 2,
  Arena_01 = 4,
  Arena_02 = 8,
  Arena_03 = 16,
  Arena_04 = 32,
  Arena_05 = 64,
  Arena_06 = 128,
  Arena_07 = 256
};

constexpr LootTag operator|(LootTag a, LootTag b) {
  return static_cast<LootTag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace Loot
