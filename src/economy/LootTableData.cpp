/*
 * Flattens the nested chest tables into a map from (chest id, tag) to content, which the lookups
 * and SetGoldForChest then use. The map points into m_table, so adding or removing tables needs
 * another OnLoaded before the next lookup.
 */
#include "economy/LootTableData.h"

#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"

namespace Loot {

void LootTableData::Reflect(Engine::Reflector& r) { r.Field("m_table", m_table); }

void LootTableData::OnLoaded() {
  m_tableDict.clear();
  for (LootTableId& table : m_table) {
    for (LootTableTag& tag : table.chestTags) {
      const auto key = std::make_pair(table.chestId, static_cast<int32_t>(tag.chestTag));
      if (m_tableDict.contains(key)) {
        const std::string pair = std::to_string(table.chestId) + ", " + TagName(tag.chestTag);
        Engine::Debug::LogError("[LootTableData] duplicated drop table id. Contains [" + pair + "], trying to add [" +
                                pair + "];");
        // The first entry of a pair wins; the later one stays in m_table but no lookup reaches it.
        continue;
      }
      m_tableDict.emplace(key, &tag.chestContent);
    }
  }
  AbsGameData::OnLoaded();
}

bool LootTableData::Contains(uint8_t id, LootTag tag) const {
  return m_tableDict.contains({id, static_cast<int32_t>(tag)});
}

LootTableContent* LootTableData::GetContent(uint8_t id, LootTag tag) {
  const auto it = m_tableDict.find({id, static_cast<int32_t>(tag)});
  return it == m_tableDict.end() ? nullptr : it->second;
}

void LootTableData::SetGoldForChest(uint8_t id, int value) {
  int k = 0;
  for (const auto& [name, tag] : Engine::EnumNames<LootTag>::values) {
    LootTableContent* content = GetContent(id, tag);
    if (!content) continue;
    // With value 100 the first table gets {100, 121} and the second {121, 146}. A tag without a
    // table does not advance k, so the steps have no gaps.
    const float g = std::pow(1.21f, static_cast<float>(k)) * static_cast<float>(value);
    const auto low = static_cast<uint32_t>(g);
    const auto high = static_cast<uint32_t>(static_cast<float>(low) * 1.21f);
    content->goldRange = {low, high};
    ++k;
  }
}

}  // namespace Loot
