#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/AbsGameData.h"
#include "economy/LootDrop.h"

namespace Loot {

// The loot catalogue: every hero card, item, skin card, tutorial card and currency by absolute
// id. Lookups hand out clones, so callers may change their quantity.
class LootDropData : public Vantiry::AbsGameData {
 public:
  static constexpr const char* kClassName = "LootDropData";

  std::vector<LootDrop> m_heroCards, m_itemCards, m_skinCards, m_tutorialCards, m_currency;

  void Reflect(Engine::Reflector& reflector) override;
  void OnLoaded() override;

  LootDropPtr GetDrop(LootDrop::Type type, uint8_t id) const;
  LootDropPtr GetDrop(uint16_t absoluteId) const;
  // Clones of the kind's entries in ascending absolute id.
  std::vector<LootDropPtr> GetDrops(LootDrop::Type type) const;
  std::map<uint16_t, uint16_t> GetDropIdQuantityDic(const std::vector<uint16_t>& ignoreValues) const;
  // Every absolute id in catalogue order (heroes, items, skins, tutorial cards, currency).
  const std::vector<uint16_t>& catalogueOrder() const { return m_order; }

  // Grants drawn loot to the profile; drops of quantity 0 or below are skipped.
  static void ApplyDrop(const std::vector<LootDropPtr>& drops);

  // Drop lists: entries "id,quantity[,chance]" joined by the separator.
  std::vector<LootDropPtr> GetDrops(const std::string& parseString, const std::string& itemSeparator) const;
  bool CheckDrops(const std::string& parseString, const std::string& itemSeparator) const;

  // `amount` independent weighted picks among the entries of that kind and rarity sharing a tag
  // with `tag` (and in `pool` when one is given).
  std::vector<LootDropPtr> GetRandomDrop(LootDrop::Type type, LootDrop::Rarity rarity, uint8_t amount, LootTag tag,
                                         const std::vector<uint8_t>* pool) const;
  LootDropPtr GetRandomDrop(LootDrop::Type type, LootDrop::Rarity rarity, LootTag tag,
                            const std::vector<uint8_t>* pool) const;

 private:
  void Register(LootDrop& drop);
  std::map<uint16_t, const LootDrop*> m_lootDropsDict;
  std::vector<uint16_t> m_order;
};

}  // namespace Loot
