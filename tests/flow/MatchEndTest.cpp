/*
 * Ends matches through a fallen base, the clock or survival, then checks the result, the camera
 * and what was saved. Tests set the statistics directly after Start and call the scene's end
 * methods themselves, so the rules see exactly those values. Several tests play more than one
 * match; the profile carries over between them, so flags are reset where an old value would hide
 * the answer.
 */
#include <string>

#include "MatchEndFixture.h"
#include "ai/Nexus.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "control/InputController.h"
#include "control/SmoothFollow.h"
#include "flow/AIStats.h"
#include "config/LiveProfile.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "platform/engine/Transform.h"

namespace {

class MatchEndTest : public MatchEndFixture {
 protected:
  // The 3 is the stage Start uses by default; the two have to agree or the flags are read from
  // another stage.
  static std::string StageKey(const std::string& part) { return SaveKey::StageKey(3, part); }
  static int Flag(const std::string& key) { return LiveProfile().RestoreInt(key); }
};

TEST_F(MatchEndTest, AFallenBaseEndsTheMatchByTheObjectivesRules) {
  struct Case {
    Objective objective;
    const char* base;
    int clock;
    // Empty when the fall must not end the match.
    const char* result;
  };
  // The clock decides at the edges: a time attack is won with 1 left but not at 0, and in survival
  // the blue base counts at 0 but no longer at -1. In a try-hero match either base gives a
  // victory.
  const Case cases[] = {
      {Objective::source, "RedStructures", 100, "victory"},
      {Objective::source, "BlueStructures", 100, "defeat"},
      {Objective::timeAttack, "RedStructures", 1, "victory"},
      {Objective::timeAttack, "RedStructures", 0, ""},
      {Objective::timeAttack, "BlueStructures", 50, "defeat"},
      {Objective::survival, "RedStructures", 50, ""},
      {Objective::survival, "BlueStructures", 0, "defeat"},
      {Objective::survival, "BlueStructures", -1, ""},
      {Objective::tryHero, "RedStructures", 50, "victory"},
      {Objective::tryHero, "BlueStructures", 50, "victory"},
      {Objective::timedSource, "BlueStructures", 50, "defeat"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(MapInfoLoader::NameOf(c.objective)) + " " + c.base + " at " + std::to_string(c.clock);
    Start(c.objective);
    Stats().matchTimer = c.clock;
    Scene().OnDestroyNexus(Layer(c.base));
    EXPECT_EQ(Result(), c.result) << what;
    EXPECT_EQ(Scene().matchOver, *c.result != '\0') << what;
    if (c.objective == Objective::timeAttack && std::string(c.result) == "victory") {
      // The countdown has to stop with the win, or it would go on running behind the results.
      EXPECT_FALSE(Stats().IsInvoking("SubTimer")) << what;
    }
    // Rounds that are still open skip the second fall, which could end them.
    if (!*c.result) continue;
    // A second base after the end changes nothing.
    Scene().OnDestroyNexus(Layer(c.base[0] == 'R' ? "BlueStructures" : "RedStructures"));
    EXPECT_EQ(CountLogged("Match over: "), 1) << what;
  }
}

TEST_F(MatchEndTest, ATrophyClockEndFliesToTheFallenBaseThenEnds) {
  Start(Objective::timedSource);
  // Level trophies: no end, the clock gives extra time.
  EXPECT_FALSE(Scene().OnSourceTimeOver());
  EXPECT_FALSE(Scene().ending());

  Stats().matchDeadRedHero = 1;  // blue one trophy ahead
  ASSERT_EQ(Stats().GetBlueTrophies(), Stats().GetRedTrophies() + 1);
  EXPECT_TRUE(Scene().OnSourceTimeOver());
  // Inputs are locked and the camera handed to the end pivot as soon as the flight begins, while
  // the result is still open.
  EXPECT_FALSE(InputController::instance()->EnableInputs);
  EXPECT_EQ(Scene().m_targetCamera->target.get(), Scene().m_animatedEndGameCamera.get());
  // The player's base falling during the flight is not a second end.
  Scene().OnDestroyNexus(Layer("BlueStructures"));
  EXPECT_EQ(Result(), "");
  Seconds(1.0f);
  const auto pivot = Scene().m_animatedEndGameCamera->position();
  const auto red = Scene().Nexus02->transform()->position();
  // Blue leads by one trophy, so the red base falls. After a second the pivot is over it, compared
  // on the ground plane only, and the end follows later.
  EXPECT_NEAR(pivot.x, red.x, 0.01f);
  EXPECT_NEAR(pivot.z, red.z, 0.01f);
  EXPECT_EQ(Result(), "");
  ASSERT_TRUE(FramesUntil([this] { return !Result().empty(); }, 300));
  EXPECT_EQ(Result(), "victory");
  EXPECT_EQ(CountLogged("Match over: "), 1);
}

TEST_F(MatchEndTest, AClockEndWithoutItsFallingBaseStillEnds) {
  for (const bool missing : {true, false}) {
    Start(Objective::survival);
    // Without a base there is no fall to wait for. One already falling has an empty callback that
    // would never end the match, so in both cases the result must be there right after OnSurvive.
    if (missing) Scene().Nexus02 = nullptr;
    else Scene().Nexus02->DestroyNexusAnimation(100, [] {});  // already falling, for a long while
    Scene().OnSurvive();
    EXPECT_EQ(Result(), "victory") << (missing ? "missing" : "falling");
  }
}

TEST_F(MatchEndTest, AVictorySavesTheStageObjectivesMetAndADefeatNone) {
  Start(Objective::source);
  Stats().matchDeadBlueTower = 1;  // keepTowers missed
  MapInfoLoader::secondaryObjectiveOne = Secondary::keepTowers;
  MapInfoLoader::secondaryObjectiveTwo = Secondary::killingSpree;
  // A goal of 0 is met without any kill, so the second objective counts as reached while the lost
  // tower misses the first.
  MapInfoLoader::killsSpreeQuantityObjective = 0;
  Scene().OnDestroyNexus(Layer("RedStructures"));
  EXPECT_EQ(Flag(StageKey(SaveKey::MAP_MAIN_OBJECTIVE)), 1);
  EXPECT_EQ(Flag(StageKey(SaveKey::MAP_SECONDARY_OBJECTIVE_ONE)), 0);
  EXPECT_EQ(Flag(StageKey(SaveKey::MAP_SECONDARY_OBJECTIVE_TWO)), 1);
  EXPECT_EQ(Flag(SaveKey::GAMEFLOW_FIRST_LEVEL_COMPLETED), 1);

  // Clears the flag from the first match, so a defeat that saved it would be seen.
  LiveProfile().Save(StageKey(SaveKey::MAP_MAIN_OBJECTIVE), 0, true);
  Start(Objective::source);
  // No blue tower is lost in this match, so keepTowers would be met; the defeat alone keeps it
  // from being saved.
  MapInfoLoader::secondaryObjectiveOne = Secondary::keepTowers;
  Scene().OnDestroyNexus(Layer("BlueStructures"));
  EXPECT_EQ(Result(), "defeat");
  EXPECT_EQ(Flag(StageKey(SaveKey::MAP_MAIN_OBJECTIVE)), 0);
  EXPECT_EQ(Flag(StageKey(SaveKey::MAP_SECONDARY_OBJECTIVE_ONE)), 0);
}

TEST_F(MatchEndTest, QuittingKeepsTheBestTimeAndCountsTheMatch) {
  // 120 is slower than the saved 95 and must not replace it, while 80 does.
  const float times[] = {95, 120, 80};
  const float best[] = {95, 95, 80};
  for (int i = 0; i < 3; ++i) {
    Start(Objective::source);
    Scene().OnDestroyNexus(Layer("RedStructures"));
    // Overwritten after the end but before quitting, which is when the best time is saved.
    Stats().timeMatch = times[i];
    Scene().QuitMatch();
    Scene().QuitMatchLogic();  // once only
    EXPECT_FLOAT_EQ(LiveProfile().RestoreFloat(StageKey(SaveKey::MAP_BEST_TIME)), best[i]) << i;
    ASSERT_TRUE(RunUntilScene("MainMenu_03", 4000));
  }
  // Three rounds give three wins although each one calls the quit logic a second time.
  EXPECT_EQ(Flag(SaveKey::WINS), 3);
  EXPECT_EQ(Flag(StageKey(SaveKey::MAP_MATCHS_PLAYED)), 3);
  EXPECT_EQ(LiveProfile().RestoreString(StageKey(SaveKey::MAP_GAMEMODE)), "campaign");
  EXPECT_EQ(Flag(SaveKey::GAMEFLOW_FROM_CAMPAIGN), 1);
}

TEST_F(MatchEndTest, ATutorialSetsOnlyItsFlagAndATryHeroNone) {
  for (const Objective objective : {Objective::tutorial, Objective::tryHero}) {
    // Reset in each round, so a 1 found afterwards was written by this match.
    LiveProfile().Save(SaveKey::GAMEFLOW_FROM_TUTORIAL, 0, true);
    Start(objective);
    // Both objectives count even the fall of the player's own base as a victory.
    Scene().OnDestroyNexus(Layer("BlueStructures"));
    EXPECT_EQ(Result(), "victory");
    Scene().QuitMatchLogic();
    EXPECT_EQ(Flag(SaveKey::GAMEFLOW_FROM_TUTORIAL), objective == Objective::tutorial ? 1 : 0);
    EXPECT_EQ(Flag(SaveKey::GAMEFLOW_FROM_CAMPAIGN), 0);
    EXPECT_EQ(Flag(SaveKey::GAMEFLOW_FIRST_LEVEL_COMPLETED), 0);
    EXPECT_FALSE(LiveProfile().HasKey(SaveKey::LEADERBOARD_MINIONS_KILLED));
    ASSERT_TRUE(RunUntilScene("MainMenu_03", 4000));
  }
}

}  // namespace
