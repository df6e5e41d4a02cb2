// A player's whole game by taps, through the front door: a store past the first tutorial, the
// logo, the menu, the set-up (stage, hero, items), the match (down the lane, every skill
// of the hero, the potion taken along) to its end, the results confirmed and back in the menu. Played twice
// with the same seed and script, side by side: a lane game that cannot be replayed cannot be tested.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <regex>
#include <string>
#include <thread>

#include "ScenarioRun.h"
#include "config/SaveKey.h"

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
  // Past the potion tip too: it pauses the first arena match each time the hero falls low, until a
  // tap, and a fixed script cannot know when the last one comes.
  values.push_back({"posTutoPotion", 1});
  run.SeedPastTutorial(kSeededGold, values);
}

bool Play(ScenarioRun& run) {
  const std::string script = (ScenarioRun::ScriptsDir() / "player-match.json").string();
  // At twice the speed the taps end well inside the arena's five minutes.
  return run.PlayUntil("--headless --seed 5 --fixed-step --time-scale 2 --input-script '" + script + "'",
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
  std::cout << "[ scenario ] player: " << over[0] << "; " << played.size() << " match lines replayed alike\n";
}

}  // namespace
