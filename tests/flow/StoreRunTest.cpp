#include <chrono>
#include <filesystem>
#include <string>

#include "MenuRunFixture.h"
#include "config/Constants.h"
#include "config/RemoteTableSteps.h"
#include "config/SaveKey.h"
#include "core/DateTime.h"
#include "economy/HeroDeals.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;

// Whole starts of the game into the menu on a clock synchronised to a server on this machine: the
// store's three sales and the daily reward, each paid once.
class StoreRunTest : public MenuRunFixture {
 protected:
  void SetUp() override {
    MenuRunFixture::SetUp();
    Save(SaveKey::GAMEFLOW_UNLOCKED_LEVELS, 1);
    PlayerPrefs::Save();
  }
  void Run(const std::string& script) {
    Play(std::filesystem::path(__FILE__).parent_path().parent_path() / "economy" / "scripts" / script);
  }
};

TEST_F(StoreRunTest, AnExchangeADealAndTenGoldenChestsSpendEveryCrystalOnce) {
  // Today's first deal by the server's UTC weekday (the offset is zero: the device's date).
  const Vantiry::DateTime now = Vantiry::DateTime::DeviceUtcNow();
  RemoteTableSteps::ApplyDailyCardDeals();
  ASSERT_FALSE(HeroDeals::DealsOf(now).empty());
  const Constants::HeroCardsDeal deal = HeroDeals::DealsOf(now)[0];
  Save(SaveKey::CRYSTALS, 10 + deal.price + 1500);
  PlayerPrefs::Save();
  Run("store-run.json");
  EXPECT_EQ(Saved(SaveKey::CRYSTALS), 0) << Logged();
  EXPECT_EQ(Count("Store exchange: 10 crystals for 500 gold"), 1) << Logged();
  EXPECT_EQ(Count("Hero deal bought: position 0"), 1) << Logged();
  EXPECT_EQ(Count("Chest opened: 7 gives"), 1) << Logged();
  EXPECT_NE(PlayerPrefs::GetString("dailyDealCard00PurchaseDate"), "");
  EXPECT_GE(Saved(SaveKey::GOLD), 500);
  EXPECT_EQ(Count("no active object"), 0) << Logged();
}

// The store's gold tab opened by its message: the first exchange row turns 10 crystals into 500 gold.
TEST_F(StoreRunTest, TheFirstExchangeRowTurnsTenCrystalsIntoFiveHundredGold) {
  Save(SaveKey::CRYSTALS, 10);
  PlayerPrefs::Save();
  Run("store-exchange.json");
  EXPECT_EQ(Count("Store exchange: 10 crystals for 500 gold"), 1) << Logged();
  EXPECT_EQ(Saved(SaveKey::CRYSTALS), 0);
  EXPECT_GE(Saved(SaveKey::GOLD), 500);
}

// The first claim gives day 1's gold; a second claim that day gives nothing; a day later day 2's
// crystals.
TEST_F(StoreRunTest, TheDailyRewardIsClaimedOnceADay) {
  Run("daily-claim.json");
  EXPECT_EQ(Saved("dailyRewardProgress"), 1) << Logged();
  EXPECT_EQ(Count("Daily reward claimed: week 0 day 0 { type:Currency param:0 amount:100 }"), 1) << Logged();
  const int gold = Saved(SaveKey::GOLD), crystals = Saved(SaveKey::CRYSTALS);

  Run("daily-claim-again.json");
  // The popup opened again that day, without a claim button to press.
  EXPECT_EQ(Count("no active object \"UIPopup(Clone)\""), 0) << Logged();
  EXPECT_EQ(Count("no active object \"DailyRewardClaim\" to click"), 1) << Logged();
  EXPECT_EQ(Saved("dailyRewardProgress"), 1);
  EXPECT_EQ(Count("Daily reward claimed"), 0) << Logged();
  EXPECT_EQ(Saved(SaveKey::GOLD), gold);

  serverOffset_ = std::chrono::hours(24);
  Run("daily-claim.json");
  EXPECT_EQ(Saved("dailyRewardProgress"), 2) << Logged();
  EXPECT_EQ(Saved(SaveKey::CRYSTALS), crystals + 10);
  EXPECT_EQ(Saved(SaveKey::GOLD), gold);
}

// The events screen of the shipped file: its first and third events are running, its second ended;
// the second tab shows the third event.
TEST_F(StoreRunTest, TheEventsScreenMakesTabsForTheRunningEventsOnly) {
  Run("events-open.json");
  EXPECT_EQ(Count("EVENTS LENGTH: 3"), 1) << Logged();
  EXPECT_EQ(Count("EVENT VALID I: 0 "), 1) << Logged();
  EXPECT_EQ(Count("EVENT VALID I: 1 "), 0) << Logged();
  EXPECT_EQ(Count("EVENT VALID I: 2 "), 1) << Logged();
  EXPECT_EQ(Count("EVENT DATA NAME: 2_lanes_night_map3_small"), 1) << Logged();
}

}  // namespace
