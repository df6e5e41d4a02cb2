/*
 * Indexes the five loaded lists as one catalogue and grants drawn loot to the player. OnLoaded
 * fills a map from absolute id to entry and a list of ids in load order; lookups read the map and
 * return clones, so the shared entries stay unchanged. ApplyDrop credits such clones to the
 * profile, with items going through the menu records as well. The map points into the lists, so
 * they must not grow or be replaced without running OnLoaded again.
 */
#include "economy/LootDropData.h"

#include <algorithm>
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/DebugU.h"
#include "economy/LootHooks.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"

namespace Loot {

void LootDropData::Reflect(Engine::Reflector& r) {
  r.Field("m_heroCards", m_heroCards);
  r.Field("m_itemCards", m_itemCards);
  r.Field("m_skinCards", m_skinCards);
  r.Field("m_tutorialCards", m_tutorialCards);
  r.Field("m_currency", m_currency);
}

void LootDropData::Register(LootDrop& drop) {
  // The emplace keeps the entry already there, so a duplicate enters neither the map nor the order
  // and both go on holding the same ids.
  const auto [it, added] = m_lootDropsDict.emplace(drop.absoluteId(), &drop);
  if (added) {
    m_order.push_back(drop.absoluteId());
    return;
  }
  Engine::Debug::LogError("[LootDropData] duplicated drop id. Contains [" + std::to_string(it->second->absoluteId()) +
                          "]" + it->second->name + ", trying to add [" + std::to_string(drop.absoluteId()) + "]" +
                          drop.name + ";");
}

void LootDropData::OnLoaded() {
  m_lootDropsDict.clear();
  m_order.clear();
  for (LootDrop& drop : m_heroCards) Register(drop);
  const std::pair<std::vector<LootDrop>*, LootDrop::Type> kinds[] = {{&m_itemCards, LootDrop::Type::Item},
                                                                     {&m_skinCards, LootDrop::Type::Skins},
                                                                     {&m_tutorialCards, LootDrop::Type::TutorialCards},
                                                                     {&m_currency, LootDrop::Type::Currency}};
  for (const auto& [list, type] : kinds) {
    for (LootDrop& drop : *list) {
      // The type has to be set before Register, because the absolute id is computed from it: id 3
      // in m_itemCards becomes 259.
      drop.type = type;
      Register(drop);
    }
  }
  AbsGameData::OnLoaded();
}

LootDropPtr LootDropData::GetDrop(LootDrop::Type type, uint8_t id) const {
  return GetDrop(static_cast<uint16_t>(static_cast<uint16_t>(type) + id));
}

LootDropPtr LootDropData::GetDrop(uint16_t absoluteId) const {
  const auto it = m_lootDropsDict.find(absoluteId);
  if (it != m_lootDropsDict.end()) return it->second->Clone();
  if (Vantiry::DebugU::enabled())
    Engine::Debug::LogError("[LootDropData] drop id[" + std::to_string(absoluteId) + "] don't exists;");
  return nullptr;
}

std::vector<LootDropPtr> LootDropData::GetDrops(LootDrop::Type type) const {
  std::vector<LootDropPtr> drops;
  const auto from = static_cast<uint16_t>(type);
  const auto next = static_cast<uint16_t>(LootDrop::Next(type));
  for (auto it = m_lootDropsDict.lower_bound(from); it != m_lootDropsDict.end() && it->first < next; ++it)
    drops.push_back(it->second->Clone());
  return drops;
}

// The result is a tally with each remaining id at 0. Being a map, it runs in ascending id, not in
// catalogue order.
std::map<uint16_t, uint16_t> LootDropData::GetDropIdQuantityDic(const std::vector<uint16_t>& ignoreValues) const {
  std::map<uint16_t, uint16_t> ids;
  for (const uint16_t id : m_order)
    if (std::find(ignoreValues.begin(), ignoreValues.end(), id) == ignoreValues.end()) ids.emplace(id, 0);
  return ids;
}

namespace {

// The cap keeps the narrowing cast from wrapping: 40000 becomes 32767. There is no lower cap,
// since ApplyDrop has already skipped quantities of 0 or below.
int16_t CardCount(int quantity) { return static_cast<int16_t>(std::min(quantity, 32767)); }

void GrantItem(const LootDrop& drop) {
  Profile* profile = Profile::instance();
  MenuItemPtr item = LootHooks::menus().getItem(drop.id);
  if (!item) {
    const auto name = Constants::ItemName(drop.id);
    if (!name) {
      Engine::Debug::LogWarning("item " + std::to_string(drop.id) + " is not an item; not granted", "LootDropData");
      return;
    }
    item = std::make_shared<MenuItem>();
    item->sName = std::string(*name);
    item->ItemAutoID = drop.id;
  }
  const std::string key = std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + item->sName;
  // The stored count is the truth: a record made just now starts from it, not from zero.
  const int stored = profile ? profile->RestoreInt(key) : item->itemQuantity;
  // The larger of the saved and the in-memory count is the base, so a stale one cannot lower the
  // total: 5 saved, 0 in a new record and a drop of 2 give 7.
  item->itemQuantity = std::max(stored, item->itemQuantity) + drop.quantity;
  if (profile) profile->Save(key, item->itemQuantity, true);
  LootHooks::menus().onItemGranted(item);
}

}  // namespace

void LootDropData::ApplyDrop(const std::vector<LootDropPtr>& drops) {
  Profile* profile = Profile::instance();
  if (!profile) {
    Engine::Debug::LogError("no profile; loot not granted", "LootDropData");
    return;
  }
  // Lives until the function returns, so it spans every grant below as well as the card save and
  // the menu call.
  Profile::SaveScope commit;
  bool cardsChanged = false;
  for (const LootDropPtr& drop : drops) {
    if (!drop || drop->quantity <= 0) continue;
    switch (drop->type) {
      case LootDrop::Type::Hero:
        profile->AddCard(drop->id, CardCount(drop->quantity));
        cardsChanged = true;
        break;
      case LootDrop::Type::Item:
        GrantItem(*drop);
        break;
      case LootDrop::Type::Skins:
        // Skin cards go through the same call as hero cards and are told apart by the 512 offset,
        // the value of Type::Skins: skin 4 is passed as 516.
        profile->AddCard(static_cast<uint16_t>(512 + drop->id), CardCount(drop->quantity));
        cardsChanged = true;
        break;
      case LootDrop::Type::TutorialCards:
        if (drop->id == 0) profile->AddCard(Constants::defaultCharacterId(), CardCount(drop->quantity));
        cardsChanged = true;
        break;
      case LootDrop::Type::Currency:
        if (drop->id == 1) profile->AddCrystals(drop->quantity, true);
        if (drop->id == 0) profile->AddGold(drop->quantity, true);
        break;
    }
  }
  // Card data is saved once after the loop, however many cards were added.
  if (cardsChanged) profile->SaveCardData();
  LootHooks::menus().afterGrant();
}

}  // namespace Loot
