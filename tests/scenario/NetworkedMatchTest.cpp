// The networked match's test scene, run by the built game as a client runs it alone: the role
// scene loaded beside it, the game client starting the match, and no fee taken without a hero.
#include <gtest/gtest.h>

#include "ScenarioRun.h"
#include "config/SaveKey.h"

namespace {

TEST(NetworkedModeTest, TheTestMatchLoadsTheClientSceneStartsAloneAndChargesNothingWithoutAHero) {
  ScenarioRun run("networked-match");
  run.SeedPastTutorial(1000, {{SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING, 1}, {SaveKey::CRYSTALS, 50}});
  const int exit = run.Play("--headless --scene NetworkTestMatch --frames 4200", 600);
  EXPECT_EQ(exit, 0) << run.Tail();
  for (const char* line : {"Scene loaded: client (additive)", "GAME CLIENT", "GameClient: ConnectToGameServer;", "startmatch",
                           "no local hero: the match fee is not charged"}) {
    EXPECT_EQ(run.Count(line), 1) << line << "\n" << run.Tail();
  }
  for (const char* line : {"Scene loaded: server", "unknown component", "unknown field", "has no such component",
                           "The networked match cannot start"}) {
    EXPECT_EQ(run.Count(line), 0) << line << "\n" << run.Tail();
  }
  EXPECT_EQ(run.Saved(SaveKey::MULTIPLAYER_FREE_MATCHS_REMAINING), 1);
  EXPECT_EQ(run.Saved(SaveKey::CRYSTALS), 50);
}

}  // namespace
