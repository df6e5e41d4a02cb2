// The networked skill and item scripts load from a scene as a networked hero's template would name
// them, with their editor fields.
#include <gtest/gtest.h>

#include "ScenarioRun.h"

namespace {

TEST(NetworkedModeTest, ASceneOfEveryNetworkedSkillScriptLoadsWithoutAnUnknownName) {
  ScenarioRun run("networked-skill-scripts");
  const int exit = run.Play("--headless --scene NetworkSkillScriptsTest --frames 30", 120);
  EXPECT_EQ(exit, 0) << run.Tail();
  EXPECT_EQ(run.Count("Scene loaded: NetworkSkillScriptsTest"), 1) << run.Tail();
  EXPECT_EQ(run.Count("unknown component"), 0) << run.Tail();
  EXPECT_EQ(run.Count("unknown field"), 0) << run.Tail();
  EXPECT_EQ(run.Count("error: [Scene]"), 0) << "every editor field is read: " << run.Tail();
}

}  // namespace
