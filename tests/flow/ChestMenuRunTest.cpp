#include <chrono>
#include <filesystem>
#include <string>

#include "MenuRunFixture.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "economy/ChestUI.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using std::chrono::hours;
using std::chrono::minutes;

// The chest screen's menu scripts, from its tests' folder.
class ChestMenuRunTest : public MenuRunFixture {
 protected:
  void SetUp() override {
    MenuRunFixture::SetUp();
    // Past the menu tours: a tour would take the taps on the chest screen.
    for (const std::string& tour : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_FREECHEST})
      Save(tour, 1);
    Save(SaveKey::TUTORIAL_MENU_CHEST, 3);
    Save(SaveKey::TUTORIAL_UPGRADEHOROES, 2);
    PlayerPrefs::Save();
  }
  void Play(const std::string& scriptName) {
    MenuRunFixture::Play(std::filesystem::path(__FILE__).parent_path().parent_path() / "economy" / "scripts" / scriptName);
  }
  // The amount of `key` the run's one opening line lists; 0 when it lists none.
  int Given(int key) const {
    const std::string text = Logged();
    const size_t line = text.find("Chest opened:");
    if (line == std::string::npos) return 0;
    const std::string opening = text.substr(line, text.find('\n', line) - line);
    const std::string entry = " " + std::to_string(key) + "x";
    const size_t at = opening.find(entry);
    return at == std::string::npos ? 0 : std::stoi(opening.substr(at + entry.size()));
  }
  static void PutBasicChest() {
    PlayerPrefs::SetString(Key(Profile::ChestSlotKey(0)), Profile::ChestInventory::ChestStats(1, 4, "").ToJson());
  }
};

// A basic chest unlocked from its slot waits on the server's clock: five hours on the device
// clock open nothing, the server's four hours open it once, and a later start changes nothing.
TEST_F(ChestMenuRunTest, ABasicChestUnlocksOnTheServersClockAndOpensOnce) {
  serverOffset_ = -hours(5);  // the device clock runs five hours ahead
  PutBasicChest();
  PlayerPrefs::Save();
  Play("chest-unlock.json");
  EXPECT_EQ(PlayerPrefs::GetInt("ChestUIUnlockingSlot00"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("chestOpenSlot_intervalSeconds"), 14400000);
  EXPECT_EQ(Count("Chest opened:"), 0) << Logged();
  EXPECT_NE(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0))), "");

  Play("chest-open.json");
  EXPECT_EQ(Count("Chest opened:"), 0) << "the device clock moves nothing";
  EXPECT_NE(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0))), "");
  const int gold = Saved(SaveKey::GOLD);

  serverOffset_ = -hours(5) + hours(4) + minutes(1);
  Play("chest-open.json");
  EXPECT_EQ(Count("Chest opened: 1 from slot 0 gives"), 1) << Logged();
  EXPECT_EQ(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0)), "absent"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("ChestUIUnlockingSlot00"), 0);
  const int opened = Saved(SaveKey::GOLD);
  EXPECT_GT(opened, gold);

  Play("chest-open.json");
  EXPECT_EQ(Count("Chest opened:"), 0);
  EXPECT_EQ(Saved(SaveKey::GOLD), opened);
}

// The free chest of a fresh save costs its one unit and stores what it gave; open-now clicked twice
// charges once.
TEST_F(ChestMenuRunTest, TheFreeChestAndOpenNowPayOnce) {
  Play("free-chest.json");
  EXPECT_EQ(PlayerPrefs::GetInt("freeChest_value", -1), 0);
  EXPECT_EQ(Count("Chest opened: 0 gives"), 1) << Logged();
  const int gold = Saved(SaveKey::GOLD);

  PutBasicChest();
  Save(SaveKey::CRYSTALS, 100);
  PlayerPrefs::Save();
  Play("chest-open-now.json");
  EXPECT_EQ(Count("Chest opened: 1 from slot 0 gives"), 1) << Logged();
  EXPECT_EQ(PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0)), "absent"), "");
  EXPECT_EQ(Saved(SaveKey::CRYSTALS), 100 - 24 + Given(ChestUI::kCrystalReward)) << "24 for four hours, once";
  EXPECT_GT(Saved(SaveKey::GOLD), gold);
}

}  // namespace
