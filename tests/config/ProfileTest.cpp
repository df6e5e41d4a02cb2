/*
 * Checks the player profile: numbers and texts, currencies, chest slots, the card inventory,
 * streaks and deletion of the save. The profile keeps chests and cards in memory and stores them
 * as JSON in PlayerPrefs, so many tests change one side and inspect the other through the raw key.
 * Chest changes are written at once, while card changes wait for SaveCardData. Currency changes
 * are also checked through the events they write to the log.
 */
#include <gtest/gtest.h>

#include "ConfigFixture.h"
#include "config/SaveKey.h"
#include "platform/base/Log.h"

namespace {

using Engine::PlayerPrefs;

class ProfileTest : public ConfigFixture {
 protected:
  // The profile is created on first use, so a test can fill PlayerPrefs before it is loaded. After
  // Destroy, the next call builds a new one from storage.
  Profile& profile() { return Profile::instance() ? *Profile::instance() : Profile::Create(); }
  // Gives the raw key behind a profile key, so n becomes Profile00n and a test can bypass the
  // profile.
  static std::string Stored(const std::string& key) { return "Profile00" + key; }
};

TEST_F(ProfileTest, IntSavesAddAndNeverGoBelowZero) {
  // Without reset the value is added to the stored one, and the result is held between 0 and the
  // largest int: 3 - 5 ends at 0, and two times 2'000'000'000 ends at 2'147'483'647. With reset
  // the old value is ignored.
  const struct {
    int stored;
    int value;
    bool reset;
    int expected;
  } cases[] = {{3, -5, false, 0},
               {3, 4, false, 7},
               {3, -1, true, 0},
               {3, 9, true, 9},
               {2'000'000'000, 2'000'000'000, false, 2'147'483'647}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt(Stored("n"), c.stored);
    profile().Save("n", c.value, c.reset);
    EXPECT_EQ(PlayerPrefs::GetInt(Stored("n")), c.expected) << c.stored << " " << c.value << " " << c.reset;
  }
}

TEST_F(ProfileTest, FloatAndTextSaves) {
  profile().Save("f", 1.5f, true);
  profile().Save("f", -4.0f, false);
  // Unlike ints, floats may go below zero: 1.5 - 4 = -2.5.
  EXPECT_FLOAT_EQ(profile().RestoreFloat("f"), -2.5f);

  PlayerPrefs::SetString(Stored("s"), "CD");
  profile().Save("s", "AB", false);
  // Text saved without reset goes in front of the stored text, not behind it.
  EXPECT_EQ(PlayerPrefs::GetString(Stored("s")), "ABCD");
  profile().Save("s", "X", true);
  EXPECT_EQ(profile().RestoreString("s"), "X");
  EXPECT_EQ(profile().RestoreInt("absent", 7), 7);
  EXPECT_FALSE(profile().HasKey("absent"));
}

TEST_F(ProfileTest, ChargesAndTheFreeNextCharge) {
  Profile& p = profile();
  p.AddGold(50, false);
  // A price of 0 fails the check even with 50 gold in hand, whereas charging 0 succeeds.
  EXPECT_FALSE(p.CheckCurrency(true, 0));
  EXPECT_TRUE(p.ChargeCurrency(true, 0, true, ""));
  EXPECT_FALSE(p.ChargeCurrency(false, 10, true, ""));
  EXPECT_EQ(p.RestoreInt(SaveKey::GOLD), 50);

  // The next charge succeeds whatever the balance, takes nothing and sends no event, and it uses
  // up the free pass.
  p.FreeNextCharge();
  EXPECT_TRUE(p.ChargeCurrency(true, 1000, true, "hero"));
  EXPECT_EQ(p.RestoreInt(SaveKey::GOLD), 50);
  EXPECT_FALSE(p.freeNextChargePending());
  EXPECT_TRUE(EventsNamed("spend_virtual_currency").empty());

  EXPECT_TRUE(p.ChargeCurrency(true, 20, true, "hero"));
  EXPECT_EQ(p.RestoreInt(SaveKey::GOLD), 30);
  EXPECT_FALSE(p.ChargeCurrency(true, 31, true, "hero"));
  EXPECT_EQ(p.RestoreInt(SaveKey::GOLD), 30);
}

TEST_F(ProfileTest, CurrencyEventsCarryTheirParametersInOrder) {
  Profile& p = profile();
  int refreshed = 0;
  Profile::Install(CurrencyDisplayServices{[&] { ++refreshed; }});
  p.AddCrystals(40, true);
  p.AddGold(5, false);
  p.ChargeCurrency(false, 10, true, "");
  p.ChargeCurrency(false, 10, true, "skin");
  // The callback refers to a local counter, so it is removed before the test ends.
  Profile::ClearServices();
  EXPECT_EQ(refreshed, 2);

  const auto earned = EventsNamed("earn_virtual_currency");
  ASSERT_EQ(earned.size(), 1u);
  EXPECT_EQ(earned[0]["params"], Engine::Json::parse(R"({"virtual_currency_name":"crystal","value":40})"));
  const auto spent = EventsNamed("spend_virtual_currency");
  ASSERT_EQ(spent.size(), 2u);
  // With an empty item name the item_name parameter is left out, leaving two.
  EXPECT_EQ(spent[0]["params"].size(), 2u);
  std::ifstream in(eventLog_);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The order of the parameters matters here, so the raw log text is searched instead of the
  // parsed object.
  EXPECT_NE(text.find(R"("params":{"item_name":"skin","virtual_currency_name":"crystal","value":10})"),
            std::string::npos);
  EXPECT_EQ(p.RestoreInt(SaveKey::CRYSTALS), 20);
}

TEST_F(ProfileTest, ChestSlotsFillFromTheLowestAndAreStoredAsJson) {
  Profile& p = profile();
  // A new profile writes an empty string for each free slot. A missing key would return the
  // question mark instead.
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_EQ(PlayerPrefs::GetString(Stored(Profile::ChestSlotKey(slot)), "?"), "");
  EXPECT_EQ(p.AddChest(4, 2, "Silver"), 0);
  EXPECT_EQ(p.AddChest(5, 1, "Gold"), 1);
  EXPECT_EQ(p.AddChest(6, 0, "Wood"), 2);
  EXPECT_EQ(p.GetFreeChestSlot(), -1);
  EXPECT_EQ(p.AddChest(7, 0, "Extra"), -1);
  EXPECT_EQ(PlayerPrefs::GetString("Profile00ChestSlot01"), R"({"id":5,"tag":1,"name":"Gold"})");

  EXPECT_TRUE(p.ConsumeChest(1));
  EXPECT_EQ(PlayerPrefs::GetString("Profile00ChestSlot01", "?"), "");
  EXPECT_EQ(p.GetFreeChestSlot(), 1);
  // The key is removed behind the profile's back. Even the failed ConsumeChest that follows writes
  // the slots out from memory, which brings slot 0 back.
  PlayerPrefs::DeleteKey("Profile00ChestSlot00");
  EXPECT_FALSE(p.ConsumeChest(1));
  EXPECT_EQ(PlayerPrefs::GetString("Profile00ChestSlot00"), R"({"id":4,"tag":2,"name":"Silver"})");
  EXPECT_FALSE(p.ConsumeChest(3));
  EXPECT_FALSE(p.GetChest(3));
  EXPECT_EQ(p.GetChest(2)->name, "Wood");
}

TEST_F(ProfileTest, ChestsAndCardsSurviveANewProfile) {
  profile().AddChest(9, 3, "Magic \"chest\"");
  // The id 516 does not fit in one byte and would come back as 4 if it were narrowed on the way.
  profile().AddCard(512 + 4, 2);
  profile().AddCard(3, 5);
  profile().SaveCardData();
  Profile::Destroy();

  Profile& reloaded = profile();
  ASSERT_TRUE(reloaded.GetChest(0));
  EXPECT_EQ(reloaded.GetChest(0)->name, "Magic \"chest\"");
  EXPECT_EQ(reloaded.GetChest(0)->tag, 3);
  ASSERT_EQ(reloaded.GetCards().size(), 2u);
  EXPECT_EQ(reloaded.GetCards()[0].id, 516);
  EXPECT_EQ(reloaded.GetCard(3)->quantity, 5);
}

TEST_F(ProfileTest, CardChanges) {
  Profile& p = profile();
  std::vector<uint16_t> updates;
  const int subscription = p.SubscribeCardAmountUpdate([&](uint16_t id) { updates.push_back(id); });
  // Adding 0 succeeds but announces nothing, as the list of updates below shows; refused changes
  // are not announced either.
  EXPECT_TRUE(p.AddCard(7, 0));
  EXPECT_FALSE(p.AddCard(7, -2));
  EXPECT_TRUE(p.AddCard(7, 2));
  EXPECT_TRUE(p.AddCard(8, 1));
  // Taking more cards than are held is refused as a whole, so the one card stays.
  EXPECT_FALSE(p.AddCard(8, -2));
  EXPECT_EQ(p.GetCard(8)->quantity, 1);
  EXPECT_TRUE(p.AddCard(7, -2));
  // A card whose quantity reaches 0 is removed from the inventory.
  EXPECT_FALSE(p.GetCard(7));
  EXPECT_TRUE(p.AddCard(8, 32767));
  // 1 + 32767 would pass the 16-bit signed limit, so the quantity stops at 32767.
  EXPECT_EQ(p.GetCard(8)->quantity, 32767);
  p.UnsubscribeCardAmountUpdate(subscription);
  EXPECT_TRUE(p.AddCard(9, 1));
  EXPECT_EQ(updates, (std::vector<uint16_t>{7, 8, 7, 8}));
  EXPECT_FALSE(PlayerPrefs::HasKey("Profile00CardsInventory"));  // AddCard does not write
}

TEST_F(ProfileTest, CardInventoryJsonKeepsFirstAddedOrder) {
  Profile& p = profile();
  p.AddCard(300, 4);
  p.AddCard(2, 1);
  // A repeated id raises the existing entry to 5 and keeps its place in the list.
  p.AddCard(300, 1);
  p.SaveCardData();
  EXPECT_EQ(PlayerPrefs::GetString("Profile00CardsInventory"),
            R"({"cards":[{"id":300,"quantity":5},{"id":2,"quantity":1}]})");
}

TEST_F(ProfileTest, DamagedStoredJsonReadsAsEmptyAndIsKept) {
  // The damaged texts must be stored before profile() is called, because loading happens when the
  // profile is created. One is cut short, one has an id out of range and one has text for a
  // number.
  PlayerPrefs::SetString("Profile00ChestSlot01", "{\"id\":");
  PlayerPrefs::SetString("Profile00ChestSlot02", R"({"id":300,"tag":1,"name":"x"})");
  PlayerPrefs::SetString("Profile00CardsInventory", R"({"cards":[{"id":1,"quantity":"lots"}]})");
  Engine::LogCapture capture;
  Profile& p = profile();
  EXPECT_EQ(capture.Count("is damaged"), 3);
  EXPECT_FALSE(p.GetChest(1));
  EXPECT_FALSE(p.GetChest(2));
  EXPECT_TRUE(p.GetCards().empty());
  // The unreadable text is kept under a second key, so it is not lost when the slot is written
  // again.
  EXPECT_EQ(PlayerPrefs::GetString("Profile00ChestSlot01_damaged"), "{\"id\":");
  EXPECT_EQ(PlayerPrefs::GetString("Profile00CardsInventory_damaged"),
            R"({"cards":[{"id":1,"quantity":"lots"}]})");
}

TEST_F(ProfileTest, WinLossRatioAndStreaks) {
  Profile& p = profile();
  p.UpdateWLR(false);
  EXPECT_EQ(p.RestoreInt("profileGames"), 1);
  EXPECT_EQ(p.RestoreInt("profileWins"), 0);
  EXPECT_FLOAT_EQ(p.WLR(), 0.0f);
  EXPECT_EQ(p.loseStreak(), 1);
  p.UpdateWLR(true);
  EXPECT_EQ(p.RestoreInt("profileGames"), 2);
  EXPECT_EQ(p.RestoreInt("profileWins"), 1);
  // The ratio is wins divided by games, not by losses: 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(p.WLR(), 0.5f);
  EXPECT_EQ(p.winStreak(), 1);
  EXPECT_EQ(p.loseStreak(), 0);
}

TEST_F(ProfileTest, SmallValues) {
  Profile& p = profile();
  p.SetLastArenaTag(3);
  p.SetLastArenaTag(2);
  p.SetLastArenaTag(3);
  EXPECT_EQ(p.LastArenaTag(), 3);
  p.AddTrophies(-10);
  // Trophies do not fall below zero.
  EXPECT_EQ(p.GetTrophies(), 0);
  EXPECT_TRUE(p.CheckTrophies(-4));
  EXPECT_EQ(p.lastCampainingSeen(), 1);
  p.SetChestCycle(4);
  // This key does not carry the Profile00 prefix.
  EXPECT_EQ(PlayerPrefs::GetInt("profileChestCycle"), 4);
  // Create returns the living profile instead of replacing it.
  EXPECT_EQ(&Profile::Create(), &p);
}

TEST_F(ProfileTest, DeleteSaveForgetsSlotsAndCardsToo) {
  Profile& p = profile();
  bool restarted = false;
  Profile::Install(SaveDeletedServices{[&] { restarted = true; }});
  p.AddChest(1, 1, "a");
  p.AddCard(1, 1);
  p.AddGold(10, false);
  p.DeleteSave();
  Profile::ClearServices();
  EXPECT_TRUE(restarted);
  EXPECT_FALSE(PlayerPrefs::HasKey("Profile00_gold"));
  // Saving again after the deletion shows that memory was cleared too; otherwise the old chest and
  // card would return to storage here.
  p.SaveChestData();
  p.SaveCardData();
  EXPECT_EQ(PlayerPrefs::GetString("Profile00ChestSlot00"), "");
  EXPECT_EQ(PlayerPrefs::GetString("Profile00CardsInventory"), R"({"cards":[]})");
}

}  // namespace
