#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/AbsGameData.h"
#include "economy/LootTableContent.h"

namespace Loot {

// The loot tables of the chests, one content per (chest id, tag).
class LootTableData : public Vantiry::AbsGameData {
 public:
  static constexpr const char* kClassName = "LootTableData";

  std::vector<LootTableId> m_table;

  void Reflect(Engine::Reflector& reflector) override;
  void OnLoaded() override;

  bool Contains(uint8_t id, LootTag tag) const;
  // The shared record, or null.
  LootTableContent* GetContent(uint8_t id, LootTag tag);
  // Each table of the chest, in tag order, gets [g, g * 1.21] with g = value * 1.21^k, k counting
  // the chest's tables so far.
  void SetGoldForChest(uint8_t id, int value);

 private:
  std::map<std::pair<uint8_t, int32_t>, LootTableContent*> m_tableDict;
};

}  // namespace Loot
