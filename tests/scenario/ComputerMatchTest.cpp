// Whole matches with every hero of both teams run by the computer brain, through the front door:
// the executable on a fresh store, a stage of the stage file, the results screen confirmed, back
// in the menu and quit from there by the back key, as `make run` does without a display.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <string>

#include "ScenarioRun.h"
#include "config/SaveKey.h"

namespace {

constexpr int kSeededGold = 1000;

struct Case {
  int stage;
  const char* map;
  int clockSeconds;  // the stage's TIME
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << "stage " << c.stage << " on " << c.map; }

class ComputerMatchTest : public ::testing::TestWithParam<Case> {};

TEST_P(ComputerMatchTest, EndsByTheRulesPaysOnceAndReturnsToTheMenu) {
  const Case c = GetParam();
  ScenarioRun run("cvc" + std::to_string(c.stage));
  run.SeedPastTutorial(kSeededGold);
  const std::string script = (ScenarioRun::RunScriptsDir() / "watch-one-match.json").string();
  const int exit = run.Play("--headless --seed 11 --time-scale " TIME_SCALE " --stage " + std::to_string(c.stage) +
                                " --autoplay --match-script '" + script + "'",
                            600);
  ASSERT_EQ(exit, 0) << run.Tail() << run.console().substr(0, 2000);

  const std::string& log = run.log();
  ASSERT_NE(log.find("Match started: stage " + std::to_string(c.stage) + " "), std::string::npos) << run.Tail();
  EXPECT_NE(log.find(std::string(" on ") + c.map + ", minions"), std::string::npos) << run.Tail();

  std::smatch over;
  ASSERT_TRUE(std::regex_search(log, over, std::regex("Match over: (victory|defeat) stage (-?\\d+) gold (\\d+) ")))
      << run.Tail();
  EXPECT_EQ(std::stoi(over[2]), c.stage);
  std::smatch summary;
  ASSERT_TRUE(std::regex_search(log, summary, std::regex("Autoplay: (\\d+) s, towers destroyed blue (\\d+) red (\\d+), "
                                                         "nexus (\\d+), hero deaths blue (\\d+) red (\\d+)")))
      << run.Tail();
  // By the rules: a base fell, or the clock ran out.
  const bool nexusFell = std::stoi(summary[4]) > 0;
  EXPECT_TRUE(nexusFell || std::stoi(summary[1]) >= c.clockSeconds) << summary[0];
  if (nexusFell) {
    EXPECT_NE(log.find("Nexus destroyed: "), std::string::npos);
  }

  // The results once, the rewards once, one match recorded, then the menu.
  EXPECT_EQ(run.Count("Match over: "), 1);
  EXPECT_EQ(run.Count("Autoplay: "), 1);
  const size_t menu = log.find("Scene loaded: MainMenu_03", over.position(0));
  EXPECT_NE(menu, std::string::npos) << run.Tail();
  EXPECT_EQ(run.Saved(SaveKey::GOLD), kSeededGold + std::stoi(over[3]));
  EXPECT_EQ(run.Saved(SaveKey::WINS) + run.Saved(SaveKey::DEFEATS), 1);
  EXPECT_EQ(run.Saved(SaveKey::StageKey(c.stage, SaveKey::MAP_MATCHS_PLAYED)), 1);
  EXPECT_EQ(run.Saved(SaveKey::WINS), over[1] == "victory" ? 1 : 0);
  std::cout << "[ scenario ] " << GetParam() << ": " << over[0] << "; " << summary[0] << "\n";
}

// The five maps; the quick match, three campaign stages and a time-attack one.
INSTANTIATE_TEST_SUITE_P(Maps, ComputerMatchTest,
                         ::testing::Values(Case{-2, "Map1", 600}, Case{7, "Map2", 600}, Case{3, "Map3", 600},
                                           Case{4, "Map4", 600}, Case{5, "Map2_short", 420}),
                         [](const auto& info) { return std::string(info.param.map); });

}  // namespace
