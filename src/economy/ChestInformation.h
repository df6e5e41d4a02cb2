#pragma once

#include <cstdint>

#include "config/Profile.h"

namespace Loot {
struct LootChest;
class LootTableContent;
class LootDropTableContent;
}  // namespace Loot

// A chest as the chest screen shows it: the record, its definition and the one content it
// opens from (its loot table for the record's tag, or the drop table it names).
class ChestInformation {
 public:
  using ChestStats = Profile::ChestInventory::ChestStats;

  explicit ChestInformation(uint8_t slot);
  explicit ChestInformation(const ChestStats& chest);
  explicit ChestInformation(const Loot::LootChest& chest);

  // Completes the record with `chest`, or with the definition of the record's id.
  void SetStats(Loot::LootChest* chest = nullptr);

  ChestStats chestStats;
  Loot::LootChest* chest = nullptr;
  Loot::LootTableContent* lootTableContent = nullptr;
  Loot::LootDropTableContent* lootDropTableContent = nullptr;
};
