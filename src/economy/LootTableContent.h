#pragma once

#include <cstdint>
#include <vector>

#include "config/LootTag.h"
#include "economy/LootDrop.h"

namespace Loot {

// What a chest holds under one tag: guaranteed drops, then hero, item and skin draws by rarity,
// and the gold and crystal ranges the chest screen grants.
class LootTableContent {
 public:
  struct ChestDrop {
    LootDrop::Rarity rarity = LootDrop::Rarity::Common;
    float rate = 0.0f;
    void Reflect(Engine::Reflector& reflector);
  };
  struct GuaranteedChestDrop {
    LootDrop::Type type = LootDrop::Type::Hero;
    uint8_t id = 0;
    int32_t quantity = 0;
    void Reflect(Engine::Reflector& reflector);
  };

  int32_t dropHeroAmount = 0;
  int32_t dropItemAmount = 0;
  int32_t dropSkinAmount = 0;
  uint8_t maxUniqueDrops = 0;
  std::vector<uint32_t> goldRange;
  std::vector<uint32_t> gemRange;
  std::vector<ChestDrop> dropList;
  std::vector<GuaranteedChestDrop> guaranteedDrops;

  std::vector<float> dropRates() const;
  // The card count the chest screen shows: the hero draws alone while skins are off.
  int dropTotalAmount() const;
  void Reflect(Engine::Reflector& reflector);
};

struct LootTableTag {
  LootTag chestTag = LootTag::None;
  LootTableContent chestContent;
  void Reflect(Engine::Reflector& reflector);
};

struct LootTableId {
  uint8_t chestId = 0;
  std::vector<LootTableTag> chestTags;
  void Reflect(Engine::Reflector& reflector);
};

}  // namespace Loot
