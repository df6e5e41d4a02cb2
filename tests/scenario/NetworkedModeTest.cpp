// The networked mode ships switched off: its components load from a scene as any other, and a
// match of the game never reaches them.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace {

TEST(NetworkedModeTest, ASceneOfEveryNetworkedComponentLoadsWithoutAnUnknownName) {
  ScenarioRun run("networked-scene");
  const int exit = run.Play("--headless --scene NetworkComponentsTest --frames 30", 120);
  EXPECT_EQ(exit, 0) << run.Tail();
  EXPECT_EQ(run.Count("Scene loaded: NetworkComponentsTest"), 1) << run.Tail();
  EXPECT_EQ(run.Count("unknown component"), 0) << run.Tail();
  EXPECT_EQ(run.Count("unknown field"), 0) << run.Tail();
}

TEST(NetworkedModeTest, AQuickMatchLogsNoneOfTheNetworkedLines) {
  ScenarioRun run("networked-off");
  run.SeedPastTutorial(1000);
  const int exit = run.Play("--headless --seed 5 --time-scale " TIME_SCALE " --stage -2 --autoplay --frames 2400", 600);
  EXPECT_EQ(exit, 0) << run.Tail();
  ASSERT_GT(run.Count("Team: blue"), 0) << "no match was played:\n" << run.Tail();
  for (const char* line : {"Wrapper ", "NetAttributesController:", "NetSkill:", "  FALHOU"}) {
    EXPECT_EQ(run.Count(line), 0) << line;
  }
}

}  // namespace
