// A player's whole game by taps, through the front door: a store past the first tutorial, the
// logo, the menu, the set-up (stage, hero, items), the match (down the lane, every skill
// of the hero, the potion taken along) to its end, the results confirmed and back in the menu. Played twice
// with the same seed and script, side by side: a lane game that cannot be replayed cannot be tested.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ScenarioRun.h"
#include "config/SaveKey.h"
#include "platform/render/Image.h"

namespace {

constexpr int kSeededGold = 1000;
const std::string kHero = "Ghost Emperor";  // every skill aims at a spot or at the hero, none at a unit
const std::string kPotion = "06_id08_MinorHealingPotion";
constexpr int kPotionGold = 100;  // the potion's first-level gold price in its item template

// A player past the first tutorial who plays by taps, with a second hero at level 5 knowing each
// of its four skills (the last one opens at level 5): the highest, so the hero panel picks it.
void SeedPlayer(const ScenarioRun& run) {
  std::vector<ScenarioRun::Value> values = {{SaveKey::CONTROL_SCHEME, 0, false},
                                            {kHero + SaveKey::HERO_UNLOCKED, 1},
                                            {kHero + SaveKey::HERO_CURRENT_LEVEL, 5}};
  for (int slot = 0; slot < 4; ++slot) values.push_back({kHero + SaveKey::HERO_SKILL_LEVEL_PREFIX + std::to_string(slot), 1});
  // Past the menu tours, whose masks would take the taps meant for the set-up.
  for (const std::string& tour : {SaveKey::TUTORIAL_MENU_MAPS, SaveKey::TUTORIAL_MENU_HEROES, SaveKey::TUTORIAL_MENU_FREECHEST})
    values.push_back({tour, 1});
  values.push_back({SaveKey::TUTORIAL_MENU_CHEST, 3});
  values.push_back({SaveKey::TUTORIAL_UPGRADEHOROES, 2});
  // Past the match tips too: the potion tip, and the tower and alone tips shown their three times.
  // Each pauses the match until a tap (the potion one each time the hero falls low), and a fixed
  // script cannot know when the last one comes.
  values.push_back({"posTutoPotion", 1});
  values.push_back({"posTutoTowerTargetedCount", 3});
  values.push_back({"posAloneShownCount", 3});
  run.SeedPastTutorial(kSeededGold, values);
}

// Headless, or in a window with the script's screenshots written to `shots`. At twice the speed the
// taps end well inside the arena's five minutes. The window's script (player-window.json) is the
// same game up to the match's screenshot; then the blue base falls, for the results of a defeat
// without the rest of the five minutes drawn.
bool Play(ScenarioRun& run, const std::string& shots = "") {
  const std::string script = (ScenarioRun::ScriptsDir() / (shots.empty() ? "player-match.json" : "player-window.json")).string();
  const std::string display = shots.empty() ? "--headless" : "--window-size 1280x720 --screenshot-dir '" + shots + "'";
  return run.PlayUntil(display + " --seed 5 --fixed-step --time-scale 2 --input-script '" + script + "'",
                       {"Match over: ", "Scene loaded: MainMenu_03UI"}, 1200);
}

TEST(PlayerMatchTest, TheScriptedPlayerPlaysAWholeGameByTapsAndItReplaysAlike) {
  ScenarioRun first("player-1"), second("player-2");
  // Seeded one after the other: the store is opened through one handle of this process.
  SeedPlayer(first);
  SeedPlayer(second);
  bool secondStopped = false;
  std::thread replay([&] { secondStopped = Play(second); });
  const bool firstStopped = Play(first);
  replay.join();
  ASSERT_TRUE(firstStopped) << first.Tail() << first.console().substr(0, 2000);
  const std::string& log = first.log();

  // The set-up's three panels, the launch, the match and its end.
  for (const char* step : {"panel stage", "panel hero", "panel item", "Match launch: ", "Match started: ",
                           "Player hero ", "Match over: "})
    EXPECT_NE(log.find(step), std::string::npos) << step << "\n" << first.Tail();
  EXPECT_EQ(log.find("error: Script"), std::string::npos) << first.Tail();
  for (int slot = 1; slot <= 4; ++slot)
    EXPECT_NE(log.find("Player skill " + std::to_string(slot) + " cast by " + kHero), std::string::npos)
        << "skill " << slot << "\n" << first.Tail();
  // Down the lane: the hero got past the middle of the way from its base to the enemy's.
  int furthest = 0;
  const std::regex reached("Player hero " + kHero + " reached (-?\\d+)% of the way to the enemy base");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), reached); it != std::sregex_iterator(); ++it)
    furthest = std::max(furthest, std::stoi((*it)[1]));
  EXPECT_GE(furthest, 50) << first.Tail();
  // The potion goes into the match in slot 1; whether the hero needs it depends on the fight.
  EXPECT_NE(log.find("Match launch: mode ArenaMatch stage -2 heroes 8 items 8,"), std::string::npos) << first.Tail();
  // Paid once: the seeded gold less the potion's price, and the match's gold; the potion used once.
  std::smatch over;
  ASSERT_TRUE(std::regex_search(log, over, std::regex("Match over: (victory|defeat) stage (-?\\d+) gold (\\d+) ")));
  EXPECT_EQ(first.Count("Match over: "), 1);
  EXPECT_EQ(first.Saved(SaveKey::GOLD), kSeededGold - kPotionGold + std::stoi(over[3]));
  EXPECT_LE(first.Count("Item used: "), 1);
  EXPECT_EQ(first.Saved(SaveKey::WINS) + first.Saved(SaveKey::DEFEATS), 1);
  EXPECT_NE(log.find("Scene loaded: MainMenu_03UI", over.position(0)), std::string::npos);

  // The replay: the match, line for line, from its start to its result.
  ASSERT_TRUE(secondStopped) << second.Tail();
  const auto played = first.Lines("Match started: ", "Match over: ");
  const auto replayed = second.Lines("Match started: ", "Match over: ");
  for (size_t i = 0; i < std::min(played.size(), replayed.size()); ++i)
    ASSERT_EQ(played[i], replayed[i]) << "line " << i << " of the match";
  EXPECT_EQ(played.size(), replayed.size());
  std::cout << "[ scenario ] player: " << over[0] << "; furthest " << furthest << "% down the lane; " << played.size()
            << " match lines replayed alike\n";
}

// A box of a 1280 x 720 shot, in pixels from the top left, and the share of its pixels (every
// other one, each way) that pass `test`.
struct Box {
  int left, top, right, bottom;
};
using PixelTest = bool (*)(Engine::Color32);
double Share(const Engine::Image& image, Box box, PixelTest test) {
  int count = 0, pixels = 0;
  for (int x = box.left; x < box.right; x += 2) {
    for (int y = box.top; y < box.bottom; y += 2, ++pixels)
      if (test(image.At(x, image.height - 1 - y))) ++count;
  }
  return pixels ? static_cast<double>(count) / pixels : 0;
}

bool Orange(Engine::Color32 c) { return c.r > 190 && c.g > 90 && c.g < 170 && c.b < 100; }
bool Green(Engine::Color32 c) { return c.g > 150 && c.g > c.r + 40 && c.b < 140; }
bool Grass(Engine::Color32 c) { return c.g > 90 && c.g > c.r + 20 && c.g > c.b + 30; }
// The hero's pale see-through form over the grass (its own colour is a deeper blue).
bool Spirit(Engine::Color32 c) { return c.g > 190 && c.g > c.b + 10 && c.r > 110; }
bool Red(Engine::Color32 c) { return c.r > 160 && c.g < 90 && c.b < 90; }
bool Yellow(Engine::Color32 c) { return c.r > 200 && c.g > 160 && c.b < 120; }
// The healing potion's picture: a red flask on a deep red card.
bool Crimson(Engine::Color32 c) { return c.r > 110 && c.r > 2 * c.g && c.r * 10 > 16 * c.b; }
// A ready skill button's sea-green ground (a button taken dims to brown).
bool Teal(Engine::Color32 c) { return c.g > 70 && c.b > 60 && c.r + 25 < c.g && c.r < 110; }
bool Dark(Engine::Color32 c) { return c.r + c.g + c.b < 150; }
bool Light(Engine::Color32 c) { return c.r + c.g + c.b > 600; }
bool Blue(Engine::Color32 c) { return c.b > 150 && c.b > c.r + 60 && c.b > c.g + 20; }

// What a screen must show: in `box`, a share of pixels passing `test` within [least, most].
struct Sight {
  const char* what;
  Box box;
  PixelTest test;
  double least, most = 1;
};

const std::vector<std::pair<std::string, std::vector<Sight>>> kScreens = {
    // The set-up's stage panel: back and next, and while the first matches are still to play their
    // matches-left panel in place of the arena cards (no card template left showing under it).
    {"menu",
     {{"the orange Next button", {1065, 640, 1255, 685}, Orange, 0.5},
      {"the red back button", {30, 90, 130, 120}, Red, 0.4},
      {"no arena card under the panel", {262, 462, 440, 500}, Green, 0, 0.05},
      {"the matches-left panel", {350, 260, 930, 460}, Dark, 0.2}}},
    // The item panel: the potion chosen into the first slot, its details, and Play Now.
    {"setup",
     {{"the green Play Now button", {1065, 640, 1255, 685}, Green, 0.7},
      {"the potion in the first slot", {268, 512, 352, 590}, Crimson, 0.5},
      {"the second slot empty", {430, 512, 530, 600}, Crimson, 0, 0.05},
      {"the potion's details", {1030, 100, 1130, 200}, Crimson, 0.5}}},
    // Half a second after the second skill (the hero's spirit form; the match camera holds the hero
    // left of the middle, clear of the skill buttons): that button taken while the
    // last is ready, the hero see-through over the grass, the potion's slot, the minimap, pause.
    {"match",
     {{"the fourth skill button, ready", {1173, 600, 1243, 665}, Teal, 0.5},
      {"the second skill button, taken", {953, 600, 1023, 665}, Teal, 0, 0.2},
      {"the hero in its spirit form", {480, 260, 550, 400}, Spirit, 0.3},
      {"the potion's slot", {385, 642, 440, 695}, Crimson, 0.5},
      {"the minimap's river", {965, 15, 1265, 200}, Blue, 0.05},
      {"the minimap's grass", {965, 15, 1265, 200}, Grass, 0.4},
      {"the pause button", {1200, 20, 1262, 68}, Blue, 0.4}}},
    // The results of an arena defeat: the title, the dark panel, the total in the first row's place
    // (an arena pays one amount, so no rows by source), the OK button.
    {"results",
     {{"the title", {550, 170, 730, 225}, Yellow, 0.1},
      {"the panel", {230, 240, 1050, 370}, Dark, 0.6},
      {"the total in the first row's place", {440, 293, 540, 323}, Yellow, 0.05},
      {"no rows by source under it", {420, 330, 560, 375}, Light, 0, 0.01},
      {"the OK button", {520, 510, 760, 555}, Green, 0.7}}},
};

// The same game in a window (under a virtual X server): the screens it passes through, shot by the
// script and checked at chosen pixels, so that a screen missing or drawn wrong fails.
TEST(PlayerWindowTest, TheScriptedGameShowsTheSetUpTheHudAndTheResults) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  ScenarioRun run("player-window");
  SeedPlayer(run);
  const std::string shots = (run.dir / "shots").string();
  ASSERT_TRUE(Play(run, shots)) << run.Tail() << run.console().substr(0, 2000);
  EXPECT_EQ(run.log().find("error: Script"), std::string::npos) << run.Tail();

  for (const auto& [name, sights] : kScreens) {
    std::string error;
    const auto shot = Engine::ReadPng(shots + "/" + name + ".png", &error);
    ASSERT_TRUE(shot) << name << ": " << error;
    ASSERT_TRUE(shot->width == 1280 && shot->height == 720) << name << " is " << shot->width << "x" << shot->height;
    for (const Sight& sight : sights) {
      const double share = Share(*shot, sight.box, sight.test);
      EXPECT_TRUE(share >= sight.least && share <= sight.most) << name << ": " << sight.what << " (share " << share << ")";
    }
  }
}

}  // namespace
