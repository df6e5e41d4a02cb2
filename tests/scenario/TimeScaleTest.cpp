// A quick match of computer heroes at a raised time scale plays by the same rules as at the
// scale the other whole games use: heroes die, brains retreat, towers fall. A frame shown at time
// scale 100 covers 1.7 s of game time, which the loop runs as several shorter frames.
#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <string>

#include "ScenarioRun.h"

namespace {

class TimeScaleTest : public ::testing::TestWithParam<int> {};

TEST_P(TimeScaleTest, AQuickMatchKeepsItsDeathsRetreatsAndTowerFalls) {
  const int scale = GetParam();
  ScenarioRun run("time-scale-" + std::to_string(scale));
  run.SeedPastTutorial(1000);
  // The start-up and loading, then the ten minutes of the match and some to spare.
  const int frames = 900 + 60 * 660 / scale;
  const int exit = run.Play("--headless --seed 11 --time-scale " + std::to_string(scale) +
                                " --stage -2 --autoplay --frames " + std::to_string(frames),
                            600);
  ASSERT_EQ(exit, 0) << run.Tail();
  std::smatch summary;
  const std::string& log = run.log();
  ASSERT_TRUE(std::regex_search(log, summary, std::regex("Autoplay: (\\d+) s, towers destroyed blue (\\d+) red (\\d+), "
                                                         "nexus (\\d+), hero deaths blue (\\d+) red (\\d+), retreats (\\d+)")))
      << run.Tail();
  EXPECT_GE(std::stoi(summary[1]), 300) << summary[0];
  EXPECT_GT(std::stoi(summary[2]) + std::stoi(summary[3]), 0) << summary[0];
  EXPECT_GT(std::stoi(summary[5]) + std::stoi(summary[6]), 0) << summary[0];
  EXPECT_GT(std::stoi(summary[7]), 0) << summary[0];
  EXPECT_EQ(run.Count("Running behind"), 0) << "time scale " << scale << " is within what the loop honours";
  std::cout << "[ scenario ] time scale " << scale << ": " << summary[0] << "\n";
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest, ::testing::Values(10, 100),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

}  // namespace
