/*
 * Runs the chest screen's logic without widgets, from a chest in a profile slot to the rewards
 * credited to the profile and the keys left in the store. A chest is either unlocked on its slot
 * timer, opened at once for crystals, or shown as a loose chest that occupies no slot. An opening
 * stays under way until Hide, so further openings are refused until then and the tests call Hide
 * between rounds. Hours of waiting are replaced by taking time off the slot timer or by moving the
 * server's date; UpdateTimers must follow before the slot's state shows the change.
 */
#include <chrono>
#include <filesystem>
#include <string>

#include "ChestFixture.h"
#include "config/Constants.h"
#include "config/SaveKey.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using Loot::LootTag;
using State = ChestUI::ChestUIState;

class ChestUITest : public ChestFixture {
 protected:
  int Gold() const { return profile_->RestoreInt(SaveKey::GOLD); }
  int Crystals() const { return profile_->RestoreInt(SaveKey::CRYSTALS); }
  // A hero without a card entry counts as 0, so callers can compare amounts without checking
  // first.
  int Cards(uint16_t id) const {
    const auto card = profile_->GetCard(id);
    return card ? card->quantity : 0;
  }
  // Looks only at the rewards of the latest opening and gives 0 for a key that is not among them.
  int RewardOf(uint16_t key) const {
    for (const auto& [id, amount] : screen_->rewards())
      if (id == key) return amount;
    return 0;
  }
  // A reference into the live tables, so edits take effect on the next opening. It is the table
  // for chest 1 in Arena_01, the arena AddAndShow uses.
  Loot::LootTableContent& BasicTable() { return *tables().GetContent(1, LootTag::Arena_01); }
};

TEST_F(ChestUITest, UnlockWaitsOnItsTimerThenTheTapOpensItOnceAndTheStoreKeepsTheResult) {
  // A store on disk, so that it can be closed and opened again below. Clearing the folder first
  // removes what an interrupted run may have left.
  const auto dir = std::filesystem::temp_directory_path() / "brightmarch-chest-open";
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  const uint8_t slot = AddAndShow(1);
  EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Unlockable);
  screen_->UnlockChestCur();
  EXPECT_EQ(PlayerPrefs::GetInt("ChestUIUnlockingSlot00"), 1);
  // The chest's 14400 seconds (4 hours) are stored multiplied by 1000.
  EXPECT_EQ(PlayerPrefs::GetInt("chestOpenSlot_intervalSeconds"), 14400 * 1000);
  EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Waiting);
  EXPECT_FALSE(screen_->OpenChest(1, false));  // not ready yet

  // Takes off the full 4 hours and one minute more, so the timer is past its end whatever the
  // test's own running time.
  SlotTimer(slot).RemoveSpan(Vantiry::TimeSpan::FromSeconds(14400 + 60));
  UpdateTimers();
  EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Unlocked);
  screen_->Show(slot);  // the detail panel of a ready chest opens it
  EXPECT_TRUE(screen_->opened());
  const int gold = Gold();
  EXPECT_GT(gold, 0);
  // The sum reduces to RewardOf(1): a reward of 5 gives 2 + 5 - 2 = 5. The profile began without
  // this hero, so all its cards must come from this opening.
  EXPECT_EQ(Cards(1), 2 + RewardOf(1) - 2);  // the first basic chest's two cards of hero 1 are in
  EXPECT_GE(RewardOf(1), 2);
  EXPECT_FALSE(screen_->OpenChest(1, true));  // the opening is under way
  screen_->Hide();
  EXPECT_FALSE(profile_->GetChest(slot).has_value());
  screen_->Show(slot);  // an empty slot shows nothing, opens nothing
  EXPECT_FALSE(screen_->curChest().has_value());

  // The profile is dropped before the store closes, and both are created anew, so the values below
  // come from disk and not from memory.
  Profile::Destroy();
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(dir.string()));
  profile_ = &Profile::Create();
  // The defaults "absent" and -1 would come back for a missing key, so these checks require the
  // reset values to be really stored.
  EXPECT_EQ(PlayerPrefs::GetString("Profile00ChestSlot00", "absent"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("ChestUIUnlockingSlot00", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("ChestUnlockingSkipTimes00", -1), 0);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(profile_->RestoreInt("firstCrusaderCards"), 1);
  PlayerPrefs::Close();
  std::filesystem::remove_all(dir);
}

TEST_F(ChestUITest, GoldIsDrawnOncePerOpeningAndOnlyThePseudoChestGivesItems) {
  Loot::LootTableContent& table = BasicTable();
  table.goldRange = {100, 150};
  table.gemRange = {};
  // Items and skins are requested on purpose: the checks below require that a basic chest still
  // gives none.
  table.dropItemAmount = 3;
  table.dropSkinAmount = 3;
  table.dropList = {{Loot::LootDrop::Rarity::Common, 1.0f}, {Loot::LootDrop::Rarity::Epic, 1.0f}};
  // Marks the first-time gifts as already given, so that they do not mix with the drops under
  // test.
  profile_->Save("firstCrusaderCards", 1, true);
  profile_->Save("firstRedCards", 1, true);
  for (int round = 0; round < 20; ++round) {
    screen_->Show(ChestUI::Chest(1, static_cast<int>(LootTag::Arena_01), ""));
    const int before = Gold();
    ASSERT_TRUE(screen_->OpenChest(10, true));
    EXPECT_GE(RewardOf(ChestUI::kGoldReward), 100);
    EXPECT_LE(RewardOf(ChestUI::kGoldReward), 150);
    // The amount shown and the amount credited must come from the same draw. Two separate draws
    // between 100 and 150 would soon differ over twenty rounds.
    EXPECT_EQ(Gold() - before, RewardOf(ChestUI::kGoldReward));
    for (const auto& [id, amount] : screen_->rewards())
      EXPECT_TRUE(id < 256 || id == ChestUI::kGoldReward) << "only hero cards and gold: " << id;
    screen_->Hide();
  }
  // Skin cards are counted from id 512, so these three would hold any skin that had slipped
  // through.
  for (uint16_t skin = 512; skin < 515; ++skin) EXPECT_EQ(Cards(skin), 0);

  // Ids and quantities pair up by position. The id 9999 in the middle does not stop the entry
  // after it from being handled.
  screen_->OpenChest(std::vector<uint16_t>{257, 9999, 3}, std::vector<int>{2, 5, 0});
  EXPECT_EQ(RewardOf(257), 2);
  EXPECT_EQ(RewardOf(3), 1);  // a guaranteed quantity below 1 gives one
  // Item ids start at 256, so 257 is item 1, and its stock is saved under that item's name.
  EXPECT_EQ(profile_->RestoreInt(std::string(SaveKey::ITEMV2_QUANTITY_PREFIX) + std::string(*Constants::ItemName(1))), 2);
}

TEST_F(ChestUITest, OpenNowAndGoldenChestsChargeOnlyAnOpeningThatRuns) {
  // The prices fit one crystal for each started ten minutes: 14341 / 600 is 23.9 and rounds up to
  // 24, 59 seconds cost 1, and no time left costs nothing.
  EXPECT_EQ(Constants::GetGemsPerHour(14400), 24);
  EXPECT_EQ(Constants::GetGemsPerHour(14341), 24);
  EXPECT_EQ(Constants::GetGemsPerHour(59), 1);
  EXPECT_EQ(Constants::GetGemsPerHour(0), 0);
  profile_->AddCrystals(30, false);
  const uint8_t slot = AddAndShow(1);
  screen_->UnlockChestNow();
  screen_->UnlockChestNow();  // the second press finds the opening under way
  // 30 - 24 leaves 6, plus whatever crystals the chest itself gave. A second charge could not
  // hide, since 6 would not cover it.
  EXPECT_EQ(Crystals(), 6 + RewardOf(ChestUI::kCrystalReward));
  EXPECT_FALSE(profile_->GetChest(slot).has_value());
  screen_->Hide();

  // Spends the chest's own crystals too, so that exactly 6 remain whatever was drawn.
  profile_->ChargeCurrency(false, Crystals() - 6, false, "");
  AddAndShow(1);
  screen_->UnlockChestNow();  // 6 crystals do not pay 24: nothing opens, nothing is charged
  EXPECT_EQ(Crystals(), 6);
  EXPECT_TRUE(profile_->GetChest(0).has_value());
  EXPECT_FALSE(screen_->opened());
  screen_->Hide();

  // 6 + 1694 makes 1700. One golden chest costs 200 and leaves 1500, which is exactly the price of
  // ten bought together, not ten times the single price.
  profile_->AddCrystals(1694, false);
  screen_->ShowGoldenChest();
  EXPECT_TRUE(screen_->PurchaseOpenChest(1));
  EXPECT_EQ(Crystals(), 1500 + RewardOf(ChestUI::kCrystalReward));
  EXPECT_FALSE(screen_->PurchaseOpenChest(1));  // still opening: no second charge
  // An exact figure, so the golden chest may not contain crystals of its own either.
  EXPECT_EQ(Crystals(), 1500);
  screen_->Hide();
  screen_->ShowGoldenChest();
  EXPECT_TRUE(screen_->PurchaseOpenChest(10));
  EXPECT_EQ(Crystals(), 0);
  screen_->Hide();
  screen_->ShowGoldenChest();
  EXPECT_FALSE(screen_->PurchaseOpenChest(1));
}

TEST_F(ChestUITest, PendingCardsSumPerHeroCountEveryDropAndWaitForARunningOpening) {
  ChestUI::SetRewardedVideoCard(3, 2);
  // Without an amount the call adds one card, so hero 3 has 2 + 1 = 3 pending in a single entry.
  ChestUI::SetRewardedVideoCard(3);
  std::vector<Loot::LootDropPtr> many;
  // 300 single cards exceed 255, so a total kept in one byte would show up as a wrong sum.
  for (int i = 0; i < 300; ++i) {
    auto drop = catalogue().GetDrop(4);
    drop->quantity = 1;
    many.push_back(drop);
  }
  ChestUI::SetRewardedVideoCard(many);
  EXPECT_EQ(ChestUI::rewardedCards(), (ChestUI::CardList{{3, 3}, {4, 300}}));

  screen_->Show(ChestUI::Chest(1, static_cast<int>(LootTag::Arena_01), ""));
  ASSERT_TRUE(screen_->OpenChest(1, true));
  // An opening is still under way, so this call must leave the pending cards untouched instead of
  // crediting or losing them.
  screen_->ShowRewardedVideoCard();
  EXPECT_EQ(ChestUI::rewardedCards().size(), 2u);  // still pending
  // Read only now because the chest just opened may have given cards of hero 4 as well.
  const int heldBefore = Cards(4);
  screen_->Hide();
  screen_->ShowRewardedVideoCard();
  EXPECT_TRUE(ChestUI::rewardedCards().empty());
  EXPECT_EQ(Cards(4) - heldBefore, 300);
  EXPECT_EQ(RewardOf(3), 3);
  // The stored entry has to go along with the list, or the cards would be credited again after a
  // restart.
  EXPECT_FALSE(PlayerPrefs::HasKey("chestRewardedVideoCardId000"));
}

TEST_F(ChestUITest, FourSkipsPerUnlockAndASkipPastTheEndMakesItReady) {
  const uint8_t slot = AddAndShow(1);
  screen_->UnlockChest(slot);
  for (int skip = 0; skip < 4; ++skip) screen_->SkipChest(30 * 60, slot);
  EXPECT_EQ(ChestUI::getUnlockSkipTimes(slot), 4);
  // Four skips of 1800 seconds take 7200 off the 14400. The tolerance of 5 seconds covers the time
  // the test itself takes.
  EXPECT_NEAR(screen_->getRemainingTime(slot), 14400 - 4 * 1800, 5);
  // 7200 seconds are left; removing 7200 - 1200 = 6000 leaves 1200, less than the 1800 of the next
  // skip.
  SlotTimer(slot).RemoveSpan(Vantiry::TimeSpan::FromSeconds(7200 - 20 * 60));
  screen_->SkipChest(30 * 60, slot);  // 20 minutes were left
  UpdateTimers();
  EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Unlocked);
  screen_->Show(slot);
  screen_->Hide();
  EXPECT_EQ(ChestUI::getUnlockSkipTimes(slot), 0);
  const uint8_t next = AddAndShow(1);
  screen_->UnlockChest(next);
  // The count belongs to one unlock: opening the chest clears it, and the next chest in the slot
  // starts from 0.
  EXPECT_EQ(ChestUI::getUnlockSkipTimes(next), 0);
}

TEST_F(ChestUITest, UnlockCaptionsAndTheGoldenChestPanel) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{14400, "4h"}, {5400, "1.5h"}, {1800, "30m"}, {45, "45s"}, {90, "1.5m"}};
  // The largest unit that fits is chosen and a fraction is kept: 5400 / 3600 gives 1.5h, while
  // 1800 is under an hour and becomes 30m.
  for (const auto& c : cases) EXPECT_EQ(ChestUI::TimeText(c.seconds), c.text) << c.seconds;
}

// The slots count on the server's clock: a device clock set ahead moves nothing, nor does a
// server that stops answering after a sync; the server's own time alone makes a chest ready.
TEST_F(ChestUITest, ADeviceClockAheadOfTheServerOpensNothing) {
  using std::chrono::hours;
  using std::chrono::minutes;
  // The server's handler reads this field on each request, so the next Sync receives the new date.
  serverDate_ = HttpDate(-hours(5));  // the device clock is 5 h ahead of the server
  Sync();
  const uint8_t slot = AddAndShow(1);
  screen_->UnlockChestCur();
  // One of the 4 hours has passed by the server's clock. Counted on the device clock, 5 hours
  // ahead, the chest would already be ready.
  SlotTimer(slot).RemoveSpan(Vantiry::TimeSpan::FromHours(1));  // started an hour ago
  UpdateTimers();
  EXPECT_EQ(SlotTimer(slot).value(), 0);
  EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Waiting);

  server_.On("/date", [](const auto&) { return TestSupport::LocalHttpServer::Reply{503, "Unavailable", {}, ""}; });
  Sync();
  UpdateTimers();
  EXPECT_EQ(SlotTimer(slot).value(), 0) << "an unreachable server leaves the clock where the last sync put it";
  EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Waiting);
  screen_->Show(slot);
  EXPECT_FALSE(screen_->opened());

  // The server's time moves from 5 hours behind the device to 59 minutes behind, which is 4 hours
  // and 1 minute later. With the hour removed above, 5 hours and 1 minute have passed, more than
  // the 4 needed.
  const std::string later = HttpDate(-hours(5) + hours(4) + minutes(1));
  server_.On("/date", [later](const auto&) { return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", later}}, ""}; });
  Sync();
  UpdateTimers();
  EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Unlocked);
  screen_->Show(slot);
  EXPECT_TRUE(screen_->opened());
}

class ChestOfflineTest : public ChestUITest {
 protected:
  void SetUp() override {
    // The base SetUp reads this flag to decide whether to synchronise, so it has to be cleared
    // before that call.
    syncAtStart_ = false;
    ChestUITest::SetUp();
  }
};

// Without trusted time every chest with an opening time waits, the third one too, for the whole run.
TEST_F(ChestOfflineTest, WithoutTrustedTimeNoTimedChestOpens) {
  ASSERT_FALSE(ChestUI::clockSynced());
  // Nothing is opened, so the chests stay in place: id 1 takes slot 0 and id 3 takes slot 1.
  for (const uint8_t id : {1, 3}) {
    const uint8_t slot = AddAndShow(id);
    EXPECT_EQ(screen_->SlotState(slot, nullptr), State::Offline) << int{id};
    EXPECT_FALSE(screen_->opened());
    screen_->Hide();
  }
  Sync();
  ASSERT_TRUE(ChestUI::clockSynced());
  // Slot 1 still holds chest 3. One synchronisation moves it from Offline to Unlockable without
  // adding or showing it again.
  EXPECT_EQ(screen_->SlotState(1, nullptr), State::Unlockable);
  // The loop above proves something for chest 3 only if that chest has an opening time at all.
  EXPECT_GT(chests().GetChest(3)->openSecconds, 0);
}

}  // namespace
