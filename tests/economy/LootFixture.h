#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "config/Profile.h"
#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "economy/LootDropData.h"
#include "economy/LootDropTableData.h"
#include "economy/LootTableData.h"
#include "localization/LanguageTables.h"
#include "platform/base/Random.h"
#include "support/GameFixture.h"

// The game over the shipped loot data, in English, with a live profile and a fixed seed.
class LootFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Engine::Random::InitState(34);
    LanguageTables::English().load();
    profile_ = &Profile::Create();
  }
  void TearDown() override {
    Profile::Destroy();
    GameFixture::TearDown();
  }

  static Loot::LootDropData& catalogue() { return *Loot::Find<Loot::LootDropData>(); }
  static Loot::LootChestData& chests() { return *Loot::Find<Loot::LootChestData>(); }
  static Loot::LootTableData& tables() { return *Loot::Find<Loot::LootTableData>(); }
  static Loot::LootDropTableData& dropTables() { return *Loot::Find<Loot::LootDropTableData>(); }

  // The tags 511 set all nine bits from 1 to 256, so a filter on one of these tags still admits
  // the hero.
  static Loot::LootDrop Hero(uint8_t id, Loot::LootDrop::Rarity rarity = Loot::LootDrop::Rarity::Common) {
    Loot::LootDrop drop;
    drop.type = Loot::LootDrop::Type::Hero;
    drop.id = id;
    drop.rarity = rarity;
    drop.tags = static_cast<Loot::LootTag>(511);
    drop.name = "hero" + std::to_string(id);
    return drop;
  }

  // Being a set, it ignores order and merges repeated drops.
  static std::set<uint16_t> Ids(const std::vector<Loot::LootDropPtr>& drops) {
    std::set<uint16_t> ids;
    for (const auto& drop : drops) ids.insert(drop->absoluteId());
    return ids;
  }

  Profile* profile_ = nullptr;
};
