/*
 * Checks what loot grants write to the profile and what the loot configuration does to the shipped
 * tables. The grant tests hand a list of drops to ApplyDrop and read the results back through the
 * profile and its stored preferences. The configuration test sets global constants first and then
 * calls ApplyLootConfig, which carries them into the tables. The last test steps through a chest
 * rotation built by hand and needs no shipped table.
 */
#include <string>

#include "LootFixture.h"
#include "config/Constants.h"
#include "config/SaveKey.h"
#include "economy/LootConfig.h"
#include "economy/LootCycleData.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Loot::LootDrop;
using Loot::LootTag;

using LootGrantTest = LootFixture;

Loot::LootDropPtr Drop(LootDrop::Type type, uint8_t id, int quantity) {
  auto drop = std::make_shared<LootDrop>();
  drop->type = type;
  drop->id = id;
  drop->quantity = quantity;
  return drop;
}

// A card the profile does not hold counts as 0, so a skipped grant and a missing card read alike.
int Cards(const Profile& profile, uint16_t id) {
  const auto card = profile.GetCard(id);
  return card ? card->quantity : 0;
}

TEST_F(LootGrantTest, EachKindIsGrantedToItsOwnPlaceAndEmptyDropsAreSkipped) {
  const uint8_t starter = Constants::defaultCharacterId();
  Loot::LootDropData::ApplyDrop({Drop(LootDrop::Type::Hero, 7, 3), Drop(LootDrop::Type::Hero, 8, 0),
                                 Drop(LootDrop::Type::Skins, 2, 2), Drop(LootDrop::Type::TutorialCards, 0, 4),
                                 Drop(LootDrop::Type::TutorialCards, 3, 9), Drop(LootDrop::Type::Currency, 0, 150),
                                 Drop(LootDrop::Type::Currency, 1, 12), Drop(LootDrop::Type::Currency, 2, 99),
                                 Drop(LootDrop::Type::Item, 1, 2), nullptr});
  // Tutorial cards with id 0 go to the starter hero, whichever that is. If the starter is hero 7,
  // its 3 cards and those 4 add up to 7.
  EXPECT_EQ(Cards(*profile_, 7), 3 + (starter == 7 ? 4 : 0));
  EXPECT_EQ(Cards(*profile_, 8), starter == 8 ? 4 : 0);
  // The skin with id 2 is kept as card 514, apart from the hero cards with small ids.
  EXPECT_EQ(Cards(*profile_, 514), 2);
  EXPECT_EQ(Cards(*profile_, starter), starter == 7 ? 7 : 4);
  EXPECT_EQ(profile_->RestoreInt(SaveKey::GOLD), 150);
  EXPECT_EQ(profile_->RestoreInt(SaveKey::CRYSTALS), 12);
  const std::string itemKey = std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + std::string(*Constants::ItemName(1));
  EXPECT_EQ(profile_->RestoreInt(itemKey), 2);
  // Without the set-up's records the stored count is where a grant starts.
  Loot::LootDropData::ApplyDrop({Drop(LootDrop::Type::Item, 1, 3)});
  EXPECT_EQ(profile_->RestoreInt(itemKey), 5);
  // Reads the stored text itself, which shows that the grant reached the preferences and not just
  // the profile in memory.
  EXPECT_NE(Engine::PlayerPrefs::GetString("Profile00CardsInventory").find("\"id\":514"), std::string::npos);
}

TEST_F(LootGrantTest, ShippedDataHoldsTheNamedChestsEveryHeroAndBothCurrencies) {
  for (const uint8_t id : {0, 1, 2, 3, 4, 6, 7}) {
    const Loot::LootChest* chest = chests().GetChest(id);
    ASSERT_TRUE(chest) << int{id};
    EXPECT_TRUE(Strings::CHEST_NAMES && Strings::CHEST_NAMES->contains(chest->name)) << chest->name;
    if (!chest->dropTableId.empty() || id == 6) continue;
    // The shift runs from 4 << 0 = 4 to 4 << 6 = 256, one tag bit for each of seven arenas.
    for (int arena = 0; arena < 7; ++arena)
      EXPECT_TRUE(tables().Contains(id, static_cast<LootTag>(4 << arena))) << int{id} << " " << arena;
  }
  EXPECT_TRUE(chests().GetChest(1)->canBeForced);
  EXPECT_TRUE(tables().Contains(6, LootTag::Free));
  EXPECT_TRUE(dropTables().Contains(chests().GetChest(7)->dropTableId));
  for (uint8_t hero = 0; hero < Constants::heroNames.size(); ++hero) EXPECT_TRUE(catalogue().GetDrop(hero)) << int{hero};
  EXPECT_TRUE(catalogue().GetDrop(896) && catalogue().GetDrop(897));
}

TEST_F(LootGrantTest, ConfigurationSetsTheBasicChestTimeTheDropTablesAndTheFreeChestGold) {
  Constants::BASIC_CHEST_OPEN_SECONDS = 777;
  Constants::FREECHEST_BASE_GOLD = 200;
  Constants::dropTableDataJson =
      R"({"m_table":[{"name":"remote","content":{"amounts":[{"amount":2,"rate":1}],"maxUniqueDrops":1,)"
      R"("drops":[{"type":0,"id":3,"rate":1}]}}]})";
  // The constants take effect only through this call. The drop tables are replaced as a whole, so
  // goldenChest is gone afterwards.
  Loot::ApplyLootConfig();
  EXPECT_EQ(chests().GetChest(1)->openSecconds, 777);
  EXPECT_FALSE(dropTables().Contains("goldenChest"));
  ASSERT_TRUE(dropTables().GetContent("remote"));
  EXPECT_EQ(dropTables().GetContent("remote")->drops[0].id, 3);
  EXPECT_EQ(tables().GetContent(0, LootTag::Free)->goldRange, (std::vector<uint32_t>{200, 242}));

  Engine::LogCapture log;
  // The name is a number instead of a string. The bad text is logged and the tables of the
  // previous call stay in force.
  Constants::dropTableDataJson = R"({"m_table":[{"name":7}]})";
  Loot::ApplyLootConfig();
  EXPECT_TRUE(log.Contains("lootDropTableJson"));
  EXPECT_TRUE(dropTables().Contains("remote"));
}

TEST_F(LootGrantTest, TheRotationWrapsAndAnEmptyOneGivesNone) {
  Loot::LootCycleData cycle;
  // Two entries and three calls: the third call has to start over at 1.
  cycle.m_cycleChestId = {1, 3};
  EXPECT_EQ(cycle.Next(), 1);
  EXPECT_EQ(cycle.Next(), 3);
  EXPECT_EQ(cycle.Next(), 1);
  Loot::LootCycleData empty;
  Engine::LogCapture log;
  EXPECT_FALSE(empty.Next().has_value());
  EXPECT_TRUE(log.Contains("empty"));
}

}  // namespace
