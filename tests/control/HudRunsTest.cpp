// The built game on the player control test scene, headless, driven by the scripted runs of
// tests/control/input: a dragged skill button casts, a portrait press switches heroes, a tap on a
// red minion has the hero hit it, which the floating numbers count, and a held stick and a tapped
// point walk the hero away from where it was bound; and in a real stage, a quick tap on an aimed
// skill's button, and an aimed item in both schemes, thrown or cancelled by a new touch.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/PrefsDatabase.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct ScriptedRun {
  const char* script;
  int scheme;  // the stored control scheme: 1 the joystick, 0 the taps
  const char* expected;
};

fs::path Game() {
  const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
  return fs::path(bin ? bin : "") / "app" / "brightmarch";
}

// A data folder whose store holds only the control scheme; the run's log text.
std::string Play(const ScriptedRun& run, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  Engine::PrefsDatabase prefs;
  EXPECT_EQ(prefs.Open((dir / "prefs.sqlite").string()), Engine::PrefsDatabase::OpenResult::Opened);
  EXPECT_TRUE(prefs.Write(true, {"controlScheme"}, Engine::PrefMap{{"controlScheme", run.scheme}}));
  const fs::path log = dir / "log.txt";
  const std::string command = "timeout 300 '" + Game().string() + "' --headless --seed 3 --scene PlayerControlTest" +
                              " --frames 600 --data-dir '" + dir.string() + "' --input-script '" +
                              CONTROL_INPUT_SCRIPTS + "/" + run.script + "' >'" + log.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << run.script << ": see " << log;
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HudRunsTest, DraggedSkillCastsPortraitSwitchesAndATappedMinionIsHit) {
  if (!fs::exists(Game())) GTEST_SKIP() << Game() << " is not built";
  const ScriptedRun runs[] = {
      {"skill-drag.json", 1, "Player skill 1 cast by "},
      {"portrait-switch.json", 1, "Player hero switched to "},
      {"tap-enemy.json", 0, "Floating numbers shown: "},
      {"joystick-move.json", 1, "Player hero "},
      {"tap-move.json", 0, "Player hero "},
  };
  for (const ScriptedRun& run : runs) {
    const TestSupport::TempFolder folder("bm-control-run");
    const fs::path dir = folder.path() / run.script;
    const std::string log = Play(run, dir);
    EXPECT_NE(log.find(run.expected), std::string::npos) << run.script << ":\n" << log;
    if (std::string(run.script) == "tap-enemy.json") {
      std::smatch shown;
      ASSERT_TRUE(std::regex_search(log, shown, std::regex("Floating numbers shown: ([0-9]+)"))) << log;
      EXPECT_GE(std::stoi(shown[1]), 1) << "the tapped minion was never hit";
    }
    if (std::string(run.script).find("-move") != std::string::npos) {
      const std::regex at("Player hero .* (bound|ended) at \\(([-0-9.]+), [-0-9.]+, ([-0-9.]+)\\)");
      std::vector<std::pair<float, float>> places;
      for (auto it = std::sregex_iterator(log.begin(), log.end(), at); it != std::sregex_iterator(); ++it)
        places.emplace_back(std::stof((*it)[2]), std::stof((*it)[3]));
      ASSERT_EQ(places.size(), 2u) << log;
      EXPECT_GT(std::hypot(places[1].first - places[0].first, places[1].second - places[0].second), 1.0f)
          << run.script << ": the hero stayed where it was bound";
    }
  }
}

// Stage 3 in the scheme given, as a player past the early hints plays it (their pop-ups pause the
// match), with `extra` in the store; the run's log text.
std::string PlayStage(const fs::path& dir, int scheme, const char* script, const Engine::PrefMap& extra = {}) {
  fs::create_directories(dir);
  Engine::PrefsDatabase prefs;
  EXPECT_EQ(prefs.Open((dir / "prefs.sqlite").string()), Engine::PrefsDatabase::OpenResult::Opened);
  Engine::PrefMap values{{"controlScheme", scheme}};
  for (const char* key : {"gameflow_firstGamePlay", "posTutorial", "selectHeroTutorial", "openShop", "adsToBuff"}) {
    values["Profile00" + std::string(key)] = 1;
  }
  for (const auto& [key, value] : extra) values[key] = value;
  std::set<std::string, std::less<>> keys;
  for (const auto& entry : values) keys.insert(entry.first);
  EXPECT_TRUE(prefs.Write(true, keys, values));
  prefs.Close();
  const fs::path log = dir / "log.txt";
  const std::string command = "timeout 300 '" + Game().string() + "' --headless --seed 3 --stage 3 --frames 4000" +
                              " --data-dir '" + dir.string() + "' --input-script '" + CONTROL_INPUT_SCRIPTS + "/" +
                              script + "' >'" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream read;
  read << in.rdbuf();
  EXPECT_EQ(status, 0) << script << ", scheme " << scheme << ":\n" << read.str();
  return read.str();
}

// The Shade Countess's Poison Bolt, quick-tapped on the joystick scheme's button. With no enemy in
// its range the tap fails and the slot is ready again; walked down the lane, the next tap casts it.
TEST(HudRunsTest, AQuickTapInAStageFailsWithoutAnEnemyInRangeAndCastsWithOne) {
  if (!fs::exists(Game())) GTEST_SKIP() << Game() << " is not built";
  const TestSupport::TempFolder folder("bm-control-run");
  const std::string text = PlayStage(folder.path() / "stage", 1, "stage-quick-tap.json");
  ASSERT_FALSE(HasFailure());
  const size_t missed = text.find("auto target null"), walked = text.find("reached 40% of the way");
  const size_t aimed = text.find("auto target ", walked), cast = text.find("Player skill 1 cast by ");
  ASSERT_NE(cast, std::string::npos) << text;
  ASSERT_NE(aimed, std::string::npos) << text;
  EXPECT_LT(missed, walked) << text;
  EXPECT_LT(walked, cast) << "the tap without an enemy in range cast:\n" << text;
  EXPECT_NE(text.compare(aimed, 17, "auto target null"), 0) << text;
}

// An aimed item (the Dwarven Bomb) waits for the touch that lets go on the ground, in both schemes:
// not the release on its own slot, and in the joystick scheme not a skill stick that it has not.
// Aimed beyond its range, the hero walks into it and throws. In the joystick scheme it never went
// off, which waited for a skill button's release, and then walked into range for good.
TEST(HudRunsTest, AnAimedItemGoesOffWhereTheNextTouchLetsGoInBothSchemes) {
  if (!fs::exists(Game())) GTEST_SKIP() << Game() << " is not built";
  const std::string bomb = "20_id19_ConcussionBomb1";
  const Engine::PrefMap loadout{{"Profile00_ItemSlot0", 19}, {"Profile00_itemV2Quantity_" + bomb, 2}};
  for (const char* script : {"stage-aimed-item.json", "stage-far-item.json"}) {
    for (const int scheme : {1, 0}) {
      const TestSupport::TempFolder folder("bm-control-run");
      const std::string text = PlayStage(folder.path() / "stage", scheme, script, loadout);
      const size_t aiming = text.find("no screenshot item-aiming"), used = text.find("Item used: slot 1 " + bomb);
      ASSERT_NE(used, std::string::npos) << script << ", scheme " << scheme << ":\n" << text;
      EXPECT_LT(aiming, used) << script << ", scheme " << scheme << ": the slot's own release aimed it:\n" << text;
      EXPECT_NE(text.find(bomb + " (id 19) by 10DarkElf(Clone), stock 1"), std::string::npos) << text;
    }
  }
}

// The same far throw in the touch scheme, and a touch two frames after the aim, long before the
// hero gets there. A tap on the ground drops the throw (the slot and the aim are let go, not left
// armed behind the hero's new walk) and the bomb is never thrown for the rest of the run; a press
// on a HUD button (the first skill's level-up) is no new order, and the hero walks on and throws.
TEST(HudRunsTest, ANewTouchWhileTheHeroWalksIntoRangeCancelsTheAimedItemUnlessOnTheHud) {
  if (!fs::exists(Game())) GTEST_SKIP() << Game() << " is not built";
  const std::string bomb = "20_id19_ConcussionBomb1";
  const Engine::PrefMap loadout{{"Profile00_ItemSlot0", 19}, {"Profile00_itemV2Quantity_" + bomb, 2}};
  const struct {
    const char* script;
    bool thrown;
  } runs[] = {{"stage-far-item-cancelled.json", false}, {"stage-far-item-hud-press.json", true}};
  for (const auto& run : runs) {
    const TestSupport::TempFolder folder("bm-control-run");
    const std::string text = PlayStage(folder.path() / "stage", 0, run.script, loadout);
    const bool cancelled = text.find("Walk into range cancelled by a new touch: " + bomb) != std::string::npos;
    EXPECT_EQ(cancelled, !run.thrown) << run.script << ":\n" << text;
    EXPECT_EQ(text.find("Item used: slot 1 ") != std::string::npos, run.thrown) << run.script << ":\n" << text;
  }
}

}  // namespace
