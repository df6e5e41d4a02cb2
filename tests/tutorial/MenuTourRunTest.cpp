#include <filesystem>
#include <fstream>
#include <string>

#include "MenuRunFixture.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "economy/ChestUI.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

// The menu tour played by touches on a save just past the first match, as a finger plays it.
class MenuTourRunTest : public MenuRunFixture {
 protected:
  static std::filesystem::path Script(const std::string& name) {
    return std::filesystem::path(__FILE__).parent_path() / "input" / name;
  }
  // How often the analytics log holds the tutorial step.
  int StepsReported(int step) const {
    std::ifstream file(dataDir_ / "analytics-events.jsonl");
    const std::string text = "\"v3tutorial " + std::to_string(step) + "\"";
    int count = 0;
    // Each step goes to two services: the engine's line counts.
    for (std::string line; std::getline(file, line);)
      count += line.find(text) != std::string::npos && line.find("\"service\":\"engine\"") != std::string::npos ? 1 : 0;
    return count;
  }
};

TEST_F(MenuTourRunTest, TouchesTakeTheMapAndHeroToursThroughOnce) {
  Play(Script("menu-tour.json"));
  EXPECT_EQ(Count("Menu tour: Maps done"), 1) << Logged();
  EXPECT_EQ(Count("Menu tour: Heroes done"), 1) << Logged();
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_MAPS), 1);
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_HEROES), 1);
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_STEP), 13);
  EXPECT_EQ(StepsReported(11), 1);
  EXPECT_EQ(StepsReported(12), 1);
}

TEST_F(MenuTourRunTest, AVisitWithoutTapsCompletesNoTour) {
  Play(Script("menu-tour-idle.json"));
  EXPECT_EQ(Count("Menu tour: Maps started"), 1) << Logged();
  EXPECT_EQ(Count("Menu tour: Maps done"), 0) << Logged();
  EXPECT_EQ(StepsReported(11), 0);
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_MAPS), 0);
}

// The tutorial unlocks a hero, and the first menu congratulates the player on it: the map tour
// waits for that popup's Ok (its mask was up under the popup), then the player takes it.
TEST_F(MenuTourRunTest, TheMapTourWaitsForTheUnlockedHeroPopup) {
  Save(SaveKey::GAMEFLOW_STAGE_HERO_UNLOCKED, 1);
  Engine::PlayerPrefs::Save();
  Play(Script("unlocked-hero-then-tour.json"));
  EXPECT_EQ(Count("Menu tour: Maps started"), 1) << Logged();
  EXPECT_LT(Logged().find("Notice: hero unlocked"), Logged().find("Menu tour: Maps started")) << Logged();
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_MAPS), 1);
}

// The chest the tutorial leaves is stored without a loot tag (its arena has none): its tour opens
// it with the player's taps, and it pays like a first-arena chest instead of showing nothing to press.
TEST_F(MenuTourRunTest, TheTutorialsChestOpensThroughItsTour) {
  Save(SaveKey::TUTORIAL_MENU_MAPS, 1);
  Engine::PlayerPrefs::SetString(Key(Profile::ChestSlotKey(0)), Profile::ChestInventory::ChestStats(1, 0, "Tutorial").ToJson());
  Engine::PlayerPrefs::Save();
  Play(Script("tutorial-chest.json"));
  EXPECT_EQ(Count("Chest opened: 1 from slot 0 gives"), 1) << Logged();
  EXPECT_EQ(Engine::PlayerPrefs::GetString(Key(Profile::ChestSlotKey(0)), "absent"), "");
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_CHEST), 1);
}

// Cards a stage owes the player are revealed on the menu's chest screen. The free-chest tour waits for
// the next visit instead of laying its hole over that reveal (whose taps it would swallow, and whose
// opening would keep the free chest shut while the tour counted as done); then it opens the chest.
TEST_F(MenuTourRunTest, TheFreeChestTourWaitsForTheOwedCardsThenOpensTheChest) {
  SkipMenuTours();
  Save(SaveKey::TUTORIAL_MENU_FREECHEST, 0);
  Save("prematchCount", 3);
  ChestUI::SetRewardedVideoCard(7, 5);
  Engine::PlayerPrefs::Save();

  Play(Script("owed-cards-then-free-chest.json"));
  EXPECT_EQ(Count("Menu tour: FreeChest waits for the cards owed to the player"), 1) << Logged();
  EXPECT_EQ(Count("Menu tour: FreeChest started"), 0) << Logged();
  EXPECT_TRUE(ChestUI::rewardedCards().empty());
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_FREECHEST), 0);

  Play(Script("free-chest-tour.json"));
  EXPECT_EQ(Count("Menu tour: FreeChest pass 0"), 1) << Logged();
  EXPECT_EQ(Count("Chest opened: 0 gives"), 1) << Logged();
  EXPECT_EQ(Saved(SaveKey::TUTORIAL_MENU_FREECHEST), 1);
}

}  // namespace
