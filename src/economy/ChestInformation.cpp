#include "economy/ChestInformation.h"

#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "economy/LootDropTableData.h"
#include "economy/LootTableData.h"

ChestInformation::ChestInformation(uint8_t slot) {
  if (const Profile* profile = Profile::instance())
    if (const auto stored = profile->GetChest(slot)) chestStats = *stored;
  SetStats();
}

ChestInformation::ChestInformation(const ChestStats& record) : chestStats(record) { SetStats(); }

ChestInformation::ChestInformation(const Loot::LootChest& definition)
    : chestStats(definition.id, 0, definition.name) {
  SetStats(const_cast<Loot::LootChest*>(&definition));
}

void ChestInformation::SetStats(Loot::LootChest* definition) {
  if (!definition)
    if (Loot::LootChestData* chests = Loot::Find<Loot::LootChestData>()) definition = chests->GetChest(chestStats.id);
  chest = definition;
  if (chestStats.id == 5 && chestStats.tag != 4) chestStats.tag = 4;
  lootTableContent = nullptr;
  lootDropTableContent = nullptr;
  if (!chest || chest->dropTableId.empty()) {
    if (Loot::LootTableData* tables = Loot::Find<Loot::LootTableData>()) {
      lootTableContent = tables->GetContent(chestStats.id, static_cast<Loot::LootTag>(chestStats.tag));
      // The tutorial's and the first arena matches' arenas carry no loot tag, and no table lists
      // their chests under none: such a chest holds (and opens to) what the first arena's holds,
      // or it would show no contents and no button, and keep its slot for good.
      if (!lootTableContent && chestStats.tag == static_cast<int32_t>(Loot::LootTag::None)) {
        lootTableContent = tables->GetContent(chestStats.id, Loot::LootTag::Arena_01);
        if (lootTableContent) chestStats.tag = static_cast<int32_t>(Loot::LootTag::Arena_01);
      }
    }
  } else if (Loot::LootDropTableData* tables = Loot::Find<Loot::LootDropTableData>()) {
    lootDropTableContent = tables->GetContent(chest->dropTableId);
  }
}
