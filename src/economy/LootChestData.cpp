/*
 * Holds the chest definitions and turns an opened chest into a list of drops. Once the data is
 * loaded, OnLoaded indexes the chests by id, and GetChest and OpenChest rely on that index.
 * Opening takes one of two paths: a chest with a drop table id gets its drops from that table
 * alone, while the others combine guaranteed drops with random hero, item and skin draws from the
 * loot table for the chest and tag.
 */
#include "economy/LootChestData.h"

#include <string>

#include "config/Constants.h"
#include "economy/LootData.h"
#include "economy/LootDropData.h"
#include "economy/LootDropTableData.h"
#include "economy/LootMath.h"
#include "economy/LootTableData.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"

namespace Loot {

void LootChest::Reflect(Engine::Reflector& r) {
  r.Field("name", name);
  r.Field("id", id);
  r.Field("spriteId", spriteId);
  r.Field("dropTableId", dropTableId);
  r.Field("canBeForced", canBeForced);
  r.Field("openSecconds", openSecconds);
}

void LootChestData::Reflect(Engine::Reflector& r) { r.Field("m_lootChests", m_lootChests); }

void LootChestData::OnLoaded() {
  // The index stores pointers into m_lootChests, so that list must not grow, shrink or be
  // reordered afterwards without building the index again.
  m_lootChestsDict.clear();
  for (LootChest& chest : m_lootChests) {
    // In the PREMIUM edition chest 1 gets 1800 seconds, half an hour, whatever the loaded data
    // says.
    if (chest.id == 1 && Constants::VERSION == Constants::VERSIONS::PREMIUM) chest.openSecconds = 1800;
    // emplace keeps the first chest of an id. A later duplicate is logged and stays in the list,
    // but GetChest does not find it.
    const auto [it, added] = m_lootChestsDict.emplace(chest.id, &chest);
    if (!added)
      Engine::Debug::LogError("[LootChestData] duplicated chest id. Contains [" + std::to_string(it->second->id) + "]" +
                              it->second->name + ", trying to add [" + std::to_string(chest.id) + "]" + chest.name +
                              ";");
  }
  AbsGameData::OnLoaded();
}

LootChest* LootChestData::GetChest(uint8_t id) {
  const auto it = m_lootChestsDict.find(id);
  return it == m_lootChestsDict.end() ? nullptr : it->second;
}

// An unknown id becomes a null chest, which the other overload answers with an empty list.
std::vector<LootDropPtr> LootChestData::OpenChest(uint8_t id, LootTag tag) { return OpenChest(GetChest(id), tag); }

namespace {

// One kind's draws: all rarities first, then a drop per rarity, from the ids drawn so far once
// `unique` draws are made, so a kind yields at most `unique` distinct ids.
void DrawKind(const LootDropData& catalogue, const LootTableContent& content, LootDrop::Type type, int draws,
              LootTag tag, std::vector<LootDropPtr>& result) {
  std::vector<LootDrop::Rarity> rarities;
  const auto rates = content.dropRates();
  for (int i = 0; i < draws; ++i) {
    const int index = LootMath::GetDropRate(1000, rates);
    // The index picks the entry of dropList at the same position as its rate. An index outside the
    // list adds no rarity, so a kind can give fewer drops than its draws.
    if (index >= 0 && index < static_cast<int>(content.dropList.size()))
      rarities.push_back(content.dropList[static_cast<size_t>(index)].rarity);
  }
  const size_t unique = content.maxUniqueDrops;
  std::vector<uint8_t> drawn;
  for (const LootDrop::Rarity rarity : rarities) {
    // Counts draws made, not different ids, and 0 means no limit. With a limit of 2, draws of ids
    // 3 and 7 leave only 3 and 7 for the rest; if both gave 3, only 3 remains.
    const bool limited = unique != 0 && drawn.size() >= unique;
    LootDropPtr drop = catalogue.GetRandomDrop(type, rarity, tag, limited ? &drawn : nullptr);
    // A rarity with no matching drop is skipped and does not count towards the limit.
    if (!drop) continue;
    if (unique != 0) drawn.push_back(drop->id);
    result.push_back(drop);
  }
}

}  // namespace

std::vector<LootDropPtr> LootChestData::OpenChest(const LootChest* chest, LootTag tag) {
  std::vector<LootDropPtr> result;
  if (!chest) return result;
  if (!chest->dropTableId.empty()) {
    LootDropTableData* tables = Find<LootDropTableData>();
    const LootDropTableContent* table = tables ? tables->GetContent(chest->dropTableId) : nullptr;
    // There is no fall back to the loot tables: a drop table id that is not found gives an empty
    // list.
    return table ? table->GetRandomDrops() : result;
  }
  LootTableData* tables = Find<LootTableData>();
  LootDropData* catalogue = Find<LootDropData>();
  const LootTableContent* content = tables ? tables->GetContent(chest->id, tag) : nullptr;
  if (!content || !catalogue) return result;
  for (const auto& guaranteed : content->guaranteedDrops) {
    LootDropPtr drop = catalogue->GetDrop(guaranteed.type, guaranteed.id);
    if (!drop) continue;
    // Quantities below 2, including zero and negative ones, become 1.
    drop->quantity = guaranteed.quantity >= 2 ? guaranteed.quantity : 1;
    result.push_back(drop);
  }
  // Each call keeps its own list of drawn ids, so guaranteed drops and other kinds do not use up a
  // kind's limit. The result stays in order: guaranteed, heroes, items, skins.
  DrawKind(*catalogue, *content, LootDrop::Type::Hero, content->dropHeroAmount, tag, result);
  DrawKind(*catalogue, *content, LootDrop::Type::Item, content->dropItemAmount, tag, result);
  DrawKind(*catalogue, *content, LootDrop::Type::Skins, content->dropSkinAmount, tag, result);
  return result;
}

}  // namespace Loot
