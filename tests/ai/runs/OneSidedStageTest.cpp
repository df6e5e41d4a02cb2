// A stage that only the player's side can win, given through the remote stage file: no enemy
// heroes, enemy minions that do no harm, strong minions of ours and weak enemy structures. The
// waves alone must take the red towers and then the red base, headless and with nobody tapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "GameRun.h"

namespace {

// Stage 5 is played on all four towers (stages 1 to 4 go without the outer ones).
constexpr const char* kStages = R"(<STAGES version="9.9.9">)"
    R"(<STAGE ID="5" VICTORY_BONUS="50" OBJECTIVE="source" TIME="600" IS_QUICKMATCH="False">)"
    R"(<MAP ID="Map1" ILLUMINATION="day" />)"
    R"(<ALLIES_LEVEL SOURCE="1" TOWERS="1" MINIONS="40" />)"
    R"(<ENEMIES_LEVEL SOURCE="1" TOWERS="1" MINIONS="-1" />)"
    R"(<ENEMEIS_LEVEL_UP_TIME HEROES="0" SOURCE="0" TOWERS="0" MINIONS="0" />)"
    R"(<HEROES></HEROES></STAGE></STAGES>)";

std::string JsonText(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
  return quoted + "\"";
}

TEST(OneSidedStageTest, TheWavesTakeTheRedTowersAndThenTheRedBase) {
  const auto remote = GameRun::TempDir() / "one-sided-remote.json";
  std::ofstream(remote) << "{\"stages3060\": " << JsonText(kStages) << "}\n";
  // Eight simulated minutes at 60 frames a second.
  const std::string log = GameRun::Run("one-sided", "--headless --debug --remote-config \"" + remote.string() +
                                                        "\" --stage 5 --frames 28800");
  EXPECT_NE(log.find("Loading stages from stages3060"), std::string::npos) << log;
  EXPECT_NE(log.find("Scene loaded: Map1 (additive)"), std::string::npos) << log;
  const size_t tower1 = log.find("Tower destroyed: RedTower1");
  const size_t tower2 = log.find("Tower destroyed: RedTower2");
  const size_t nexus = log.find("Nexus destroyed: NexusRed");
  ASSERT_NE(tower1, std::string::npos) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
  ASSERT_NE(tower2, std::string::npos);
  ASSERT_NE(nexus, std::string::npos);
  EXPECT_LT(std::max(tower1, tower2), nexus);
  EXPECT_NE(log.find("Match over: victory stage 5", nexus), std::string::npos);
  EXPECT_EQ(log.find("Tower destroyed: Blue"), std::string::npos);
  EXPECT_EQ(log.find("Nexus destroyed: NexusBlue"), std::string::npos);
}

}  // namespace
