#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/AbsGameData.h"
#include "economy/LootChest.h"
#include "economy/LootDrop.h"

namespace Loot {

// The chest definitions. Records are shared: start-up changes opening times in place.
class LootChestData : public Vantiry::AbsGameData {
 public:
  static constexpr const char* kClassName = "LootChestData";

  std::vector<LootChest> m_lootChests;

  void Reflect(Engine::Reflector& reflector) override;
  void OnLoaded() override;

  LootChest* GetChest(uint8_t id);
  // The drops of one opening: the chest's drop table when it names one, else its loot table for
  // the tag (guaranteed drops, then hero, item and skin draws).
  std::vector<LootDropPtr> OpenChest(uint8_t id, LootTag tag);
  static std::vector<LootDropPtr> OpenChest(const LootChest* chest, LootTag tag);
  static std::vector<LootDropPtr> OpenChest(const LootChest* chest) { return OpenChest(chest, LootTag::None); }

 private:
  std::map<uint8_t, LootChest*> m_lootChestsDict;
};

}  // namespace Loot
