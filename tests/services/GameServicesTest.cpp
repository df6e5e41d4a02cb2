/*
 * Exercises the local game services: sign-in, achievements, best scores, event counts and screens.
 * Calls go in through PlayGameServices, GameCenter or PlayEvents, and the results are read back
 * through GameServices or straight from the PlayerPrefs keys. Tests that also look at event log
 * lines start the back-end first.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "config/Constants.h"
#include "core/DebugU.h"
#include "core/GameServices.h"
#include "config/LiveProfile.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/GameCenter.h"
#include "services/PlayEvents.h"
#include "services/PlayGameServices.h"
#include "services/ServicesFixture.h"

namespace {

using Engine::PlayerPrefs;
using Vantiry::Game::GameServices;

class GameServicesTest : public ServicesFixture {};

TEST_F(GameServicesTest, LocalPlayerIsSignedInUntilTheySignOut) {
  EXPECT_TRUE(PlayGameServices::isSignedIn());
  PlayGameServices::unlockAchievement("achievement_rich");
  PlayGameServices::submitScore("leaderboard_dominance", 40);
  // The lower score comes second, so a stored 40 shows that the best is kept and not the latest.
  // Events add up instead: 3 + 4 = 7.
  PlayGameServices::submitScore("leaderboard_dominance", 12);
  PlayGameServices::incrementEvent("event_gold_source", 3);
  PlayGameServices::incrementEvent("event_gold_source", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("gameServices_achievement_achievement_rich"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("gameServices_leaderboard_leaderboard_dominance"), "40");
  EXPECT_EQ(PlayerPrefs::GetInt("gameServices_event_event_gold_source"), 7);

  std::vector<bool> notices;
  GameServices::onSignedInOut().Add([&](bool in) { notices.push_back(in); });
  PlayGameServices::signOut();
  // While signed out, writes are dropped: the achievement gets no key, and 99 does not replace the
  // 40 it would otherwise beat.
  PlayGameServices::unlockAchievement("achievement_millionaire");
  PlayGameServices::submitScore("leaderboard_dominance", 99);
  EXPECT_FALSE(PlayerPrefs::HasKey("gameServices_achievement_achievement_millionaire"));
  EXPECT_EQ(GameServices::LeaderboardBest("leaderboard_dominance"), 40);

  // A silent attempt does not undo a sign-out; the player's own sign-in does.
  bool answer = true;
  // The answer starts as true, so the false below can only come from the callback, which has run
  // by the time authenticate returns. The refused attempt also raises no notice, so the list ends
  // as sign-out, then sign-in.
  PlayGameServices::authenticate([&](bool ok) { answer = ok; }, true);
  EXPECT_FALSE(answer);
  PlayGameServices::authenticate();
  EXPECT_TRUE(PlayGameServices::isSignedIn());
  EXPECT_EQ(notices, (std::vector<bool>{false, true}));
}

TEST_F(GameServicesTest, SignedOutLastRunStartsSignedOut) {
  // A stored 0 alone is enough to start signed out; no signOut call is needed in this run.
  PlayerPrefs::SetInt(GameServices::kAttemptSilentKey, 0);
  EXPECT_FALSE(PlayGameServices::isSignedIn());
}

TEST_F(GameServicesTest, AchievementKeepsItsFirstRecordUntilCompleteThenNeverReportsAgain) {
  GameCenter* center = GameCenter::instance();
  ASSERT_NE(center, nullptr);
  // A progress of 0.5 against a target of 1.0 is incomplete, so the record waits in achievDataDict
  // under its profile key, achRich, and nothing is unlocked.
  center->CheckAchievement({"achievement_rich", "achRich", 0.5f, 1.0f, "Rich"});
  ASSERT_EQ(center->achievDataDict.count("achRich"), 1u);
  EXPECT_FALSE(GameServices::AchievementUnlocked("achievement_rich"));

  // Reaching the target does three things together: it unlocks the achievement, saves 1 under
  // achRich in the profile and takes the waiting record out of the dictionary.
  center->CheckAchievement({"achievement_rich", "achRich", 1.0f, 1.0f, "Rich"});
  EXPECT_TRUE(GameServices::AchievementUnlocked("achievement_rich"));
  EXPECT_EQ(LiveProfile().RestoreInt("achRich"), 1);
  EXPECT_TRUE(center->achievDataDict.empty());

  // Only the unlock key is erased, so a second report would show up as a new unlock. Progress of
  // 5.0 against 1.0 is well past the target, and still nothing is written or queued.
  PlayerPrefs::DeleteKey("gameServices_achievement_achievement_rich");
  center->CheckAchievement({"achievement_rich", "achRich", 5.0f, 1.0f, "Rich"});
  EXPECT_FALSE(GameServices::AchievementUnlocked("achievement_rich"));
  EXPECT_TRUE(center->achievDataDict.empty());
}

TEST_F(GameServicesTest, AchievementWithoutAPositiveTargetIsRefused) {
  Engine::LogCapture log;
  // A progress of 1.0 exceeds both 0 and -2, so without the refusal either target would count as
  // reached at once. Each refusal logs one line.
  for (float target : {0.0f, -2.0f}) GameCenter::instance()->CheckAchievement({"achievement_rich", "achRich", 1.0f, target, ""});
  EXPECT_EQ(log.Count("achievement achRich refused"), 2);
  EXPECT_TRUE(GameCenter::instance()->achievDataDict.empty());
  EXPECT_FALSE(GameServices::AchievementUnlocked("achievement_rich"));
}

TEST_F(GameServicesTest, GameCenterIsOneAcrossScenesAndAPlacedCopyGoes) {
  GameCenter* first = GameCenter::instance();
  EXPECT_EQ(first->gameObject()->name(), "_GameCenter");
  Engine::GameObject::Create("Copy")->AddComponent<GameCenter>();
  // One frame has to pass before Find, so that the removal of the copy can take effect.
  Frames(1);
  EXPECT_EQ(Engine::GameObject::Find("Copy"), nullptr);
  EXPECT_EQ(GameCenter::instance(), first);
}

TEST_F(GameServicesTest, ScreensOpenOnlyWhereTheirRulesAllow) {
  int achievements = 0, leaderboards = 0;
  // Counters take the place of the real screens. The leaderboards open while isAvailable is still
  // unset; the achievements open only once it is true.
  GameServices::SetScreens({[&] { ++achievements; }, [&](const std::string&) { ++leaderboards; }});
  GameCenter* center = GameCenter::instance();
  center->GetAchievements();
  center->GetLeaderBoards();
  EXPECT_EQ(achievements, 0);
  EXPECT_EQ(leaderboards, 1);
  center->isAvailable = true;
  center->GetAchievements();
  EXPECT_EQ(achievements, 1);
  center->SendScore("leaderboard_total_victories", 3);
  EXPECT_EQ(GameServices::LeaderboardBest("leaderboard_total_victories"), 3);
}

TEST_F(GameServicesTest, PlayEventsCountByTheirTables) {
  StartBackend();
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  // Stages 0 and 19 have ids of their own, while the higher samples count under ids that span five
  // stages: 27 falls in 25 to 29 and 39 in 35 to 39.
  const std::pair<int, const char*> levels[] = {{0, "event_level_00_play"}, {19, "event_level_19_play"},
                                                {20, "event_level_2024_play"}, {27, "event_level_2529_play"},
                                                {39, "event_level_3539_play"}};
  for (const auto& [stage, id] : levels) {
    PlayEvents::IncrementLevelPlayEvent(stage);
    EXPECT_EQ(GameServices::EventCount(id), 1) << stage;
  }
  // The two nearest values outside 0 to 39, one at each end, are logged instead of counted.
  PlayEvents::IncrementLevelPlayEvent(-1);
  PlayEvents::IncrementLevelPlayEvent(40);
  EXPECT_TRUE(log.Contains("PlayEvents Level Play Event index out of range;"));

  // The index counts from 0 and the id from 1, so 12 lands on tutorial step 13 and index 13 is
  // already past the table.
  PlayEvents::IncrementTutorialEvent(12);
  EXPECT_EQ(GameServices::EventCount("event_tutorial_13_items_interface"), 1);
  PlayEvents::IncrementTutorialEvent(13);
  EXPECT_TRUE(log.Contains("PlayEvents Tutorial Event out of Range;"));
  EXPECT_EQ(BackendEvents().back(), "v3tutorialStepComplete");

  PlayEvents::IncrementHeroUseEvent("Sand Queen");
  PlayEvents::IncrementHeroUseEvent("Orc");
  EXPECT_EQ(GameServices::EventCount("event_use_hero_sand_queen"), 1);
  // OnlyEvent accepts exactly one back-end line of this name, so this also shows that Orc sent
  // none.
  EXPECT_EQ(OnlyEvent("v3heroUse"), Engine::Json::parse(R"({"name": "Sand Queen"})"));

  Constants::USEPLAYEVENTS = false;
  PlayEvents::IncrementEvent("event_gold_sink", -5);
  EXPECT_EQ(GameServices::EventCount("event_gold_sink"), 0);
  Constants::USEPLAYEVENTS = true;
  // With the switch back on, the amount is counted by its size: -5 adds 5. The switch is global,
  // so it is left at true for whatever runs next.
  PlayEvents::IncrementEvent("event_gold_sink", -5);
  EXPECT_EQ(GameServices::EventCount("event_gold_sink"), 5);
  Vantiry::DebugU::SetEnabled(false);
}

TEST_F(GameServicesTest, NewUserIsReportedOncePerInstallation) {
  StartBackend();
  PlayEvents::IncrementNewUserEvent();
  // The first call leaves 1 under kNewUserKey and the second then does nothing: one line in the
  // log for each service and a count of 1.
  PlayEvents::IncrementNewUserEvent();
  const Engine::Json params = OnlyEvent("v3newUser");
  EXPECT_EQ(params["platform"], "LinuxPlayer");
  EXPECT_EQ(params["marketPlace"], "");
  EXPECT_EQ(PlayerPrefs::GetInt(PlayEvents::kNewUserKey), 1);
  EXPECT_EQ(GameServices::EventCount("event_new_user"), 1);
}

}  // namespace
