/*
 * Drives the slot manager through loading, stock, selection, consumption and passives on the
 * fixture's hero. Templates are listed before Load runs, because Load writes a stock only for
 * templates already listed. The later tests then tap slots or switch passives, let time pass, and
 * compare the state in memory with the save, the hero's attributes and the log.
 */
#include <string>

#include "ItemsFixture.h"
#include "config/SaveKey.h"
#include "items/ItemManager.h"
#include "platform/base/Log.h"
#include "units/AttributesController.h"
#include "units/Skill.h"

namespace {

constexpr const char* kFineWeapon = "ItemsV2/04_id02_FineWeapon";
constexpr const char* kFineBoots = "ItemsV2/17_id05_FineBoots";
constexpr const char* kPotion = "ItemsV2/06_id08_MinorHealingPotion";
constexpr const char* kAmulet = "ItemsV2/07_id07_BloodAmulet";

std::string StockKey(const char* name) { return std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + name; }

TEST_F(ItemsFixture, SlotsFollowTheTemplateListNotTheLoadoutPlaces) {
  ListTemplates({kFineWeapon, kFineBoots});
  // Place 0 holds id 5 and place 2 holds id 2, yet id 2 gets slot 0 because its template is listed
  // first. The 0 in place 1 yields no slot.
  Load({5, 0, 2}, 4);
  ASSERT_EQ(slots_->itemsCount(), 2);
  EXPECT_EQ(item(0)->ItemAutoID, 2);
  EXPECT_EQ(item(1)->ItemAutoID, 5);
  EXPECT_EQ(item(0)->transform()->position(), ItemManager::kDisposePosition);
  EXPECT_EQ(slots_->quantity(1), 4);
}

TEST_F(ItemsFixture, AStoredIdAbove255MatchesNoItem) {
  ListTemplates({kFineWeapon});
  Engine::LogCapture log;
  // 258 would wrap onto item 2 as a byte.
  Load({258}, 3);
  EXPECT_EQ(slots_->itemsCount(), 0);
  EXPECT_TRUE(log.Contains("item id 258, above 255"));
}

TEST_F(ItemsFixture, ATapOnAnEmptyStockClearsTheSelectionAndArmsNothing) {
  ListTemplates({kFineWeapon});
  Load({2}, 0);
  slots_->UseItem(0, hero_->gameObject(), false);
  EXPECT_FALSE(slots_->bSelectedItem);
  EXPECT_EQ(item(0)->indexSkill, -1);
}

TEST_F(ItemsFixture, AFirstTapOnAnotherSideKeepsTheSelectionSoTheNextTapCancels) {
  ListTemplates({kFineWeapon});
  Load({2}, 3);
  hero_->SetLayers("RedSide");
  // This tap comes while the hero is on the red side, so it only selects. The second, back on
  // blue, finds the selection set and drops it without arming the skill.
  slots_->UseItem(0, hero_->gameObject(), false);
  EXPECT_TRUE(slots_->bSelectedItem);
  hero_->SetLayers("BlueSide");
  slots_->UseItem(0, hero_->gameObject(), false);
  EXPECT_FALSE(slots_->bSelectedItem);
  EXPECT_EQ(item(0)->indexSkill, -1);
}

TEST_F(ItemsFixture, AUseTakesOneFromMemoryAndTheSaveAndHealsOverItsTime) {
  ListTemplates({kPotion});
  Load({8}, 3);
  // The 80 missing points leave room for the full 50 healed, so the cap at hpMax cannot distort
  // the result.
  hero_->hpCurrent = hero_->hpMax - 80;
  const int before = hero_->hpCurrent;
  Engine::LogCapture log;
  slots_->UseItem(0, hero_->gameObject(), false);
  Seconds(0.1f);
  // The log counts slots from 1, so slot 0 appears as slot 1.
  ASSERT_TRUE(log.Contains("Item used: slot 1 06_id08_MinorHealingPotion (id 8) by "));
  EXPECT_TRUE(log.Contains(", stock 2"));
  EXPECT_EQ(slots_->quantity(0), 2);
  EXPECT_EQ(Saved(StockKey("06_id08_MinorHealingPotion")), 2);
  EXPECT_TRUE(slots_->isUsingItemIndex(0));
  // Ten a second at 0.2, 1.2, 2.2, 3.2 and 4.2 s; the use ends at 4.75 s, the slot is free at 4.85 s.
  Seconds(5.0f);
  EXPECT_EQ(hero_->hpCurrent - before, 50);
  EXPECT_FALSE(slots_->isUsingItemIndex(0));
}

TEST_F(ItemsFixture, APassiveCostsOneSavedUnitAtLoadAndActsFromARespawnOnly) {
  ListTemplates({kAmulet});
  Load({7}, 3);
  EXPECT_EQ(Saved(StockKey("07_id07_BloodAmulet")), 2);
  EXPECT_EQ(hero_->hpMaxBuff, 0);
  Engine::LogCapture log;
  slots_->UseItem(0, hero_->gameObject(), false);
  slots_->ActivateAllPassives(0);
  slots_->ActivateAllPassives(0);
  Frames(2);
  EXPECT_EQ(log.Count("Passive item 07_id07_BloodAmulet on for "), 1);
  EXPECT_EQ(hero_->hpMaxBuff, 38);
  // The unit charged at load shows only in the save, which holds 2, while the count in memory
  // stays 3.
  EXPECT_EQ(slots_->quantity(0), 3);
  // A respawn: off, buffs cleared, on again for that place only.
  slots_->DeactivateAllPassives(0);
  Frames(2);
  EXPECT_EQ(hero_->hpMaxBuff, 0);
  slots_->ActivateAllPassives(0);
  Frames(2);
  EXPECT_EQ(hero_->hpMaxBuff, 38);
}

}  // namespace
