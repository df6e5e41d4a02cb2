/*
 * Drives the loading manager from a request through the loading scene to the target, and checks
 * the overlay that stays on top until it is dismissed. Each test asks the manager for a level,
 * runs frames until the target is active and then looks at the overlay, the pause, the sound or
 * the log. The overlay is found through KeepOnScene::instance(), which is null once the screen has
 * gone. The objective, item names and sleep timeout are statics that outlive a test, so they are
 * set before they are relied on.
 */
#include <gmock/gmock.h>

#include "FlowFixture.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/KeepOnScene.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "flow/TimeManager.h"
#include "localization/LanguageLoader.h"
#include "localization/Strings.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/UILabel.h"

namespace {

using Engine::SceneManager;
using Objective = MapInfoLoader::PrimaryObjective;
using ::testing::ElementsAre;

class LoadingTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    LanguageLoader::RunTable(Language::ENGLISH, false);
    // OverlayTextsFollowTheMatch leaves another objective in this static, so each test begins from
    // a known one.
    MapInfoLoader::primaryObjective = Objective::source;
    manager_ = &LoadingManager::Ensure();
    Frames(1);
  }

  // A label that is not there counts as not shown, so EXPECT_FALSE also holds for a null
  // reference.
  bool LabelShown(const Engine::Ref<Engine::UILabel>& label) const { return label && label->enabled(); }

  LoadingManager* manager_ = nullptr;
};

TEST_F(LoadingTest, TwoRequestsInOneFrameLoadOnlyTheFirstTarget) {
  manager_->SetLoadingLevel("Map1");
  manager_->SetLoadingLevel("Map2");
  ASSERT_TRUE(RunUntilScene("Map1", 120));
  // Leaves time for a queued second request to load Map2, which would then appear in the list
  // below.
  Frames(60);
  EXPECT_THAT(LoadedScenes(), ElementsAre("LoadingScene (single)", "Map1 (single)"));
  // The overlay stays over the target, with the sound off, until it is dismissed.
  ASSERT_NE(KeepOnScene::instance(), nullptr);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.0f);
}

TEST_F(LoadingTest, OnlyATapAfterThePromptShowsDismissesTheScreenOneFrameLater) {
  manager_->SetLoadingLevel("Map1");
  ASSERT_TRUE(RunUntilScene("Map1", 120));
  Frames(2);
  KeepOnScene* overlay = KeepOnScene::instance();
  ASSERT_NE(overlay, nullptr);

  manager_->DismissOnClick();
  EXPECT_TRUE(TimeManager::paused());
  Frames(10);  // well inside the first 0.42 s of real time
  // This press comes before the prompt and must be lost, not kept: 60 frames later the same
  // overlay is still there, now with its tap text in place of the loading text.
  PressPrimaryPointer();
  Frames(60);
  ASSERT_EQ(KeepOnScene::instance(), overlay);
  EXPECT_TRUE(LabelShown(overlay->tapText));
  EXPECT_FALSE(LabelShown(overlay->loadingText));

  PressPrimaryPointer();
  Frames(60);
  EXPECT_EQ(KeepOnScene::instance(), nullptr);
  EXPECT_FALSE(TimeManager::paused());
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1.0f);
}

// A run started at another speed keeps it through the overlay's pause at the target's arrival and
// through the tap's pause; the speed it would otherwise come back to outside a match is 1.
TEST_F(LoadingTest, TheRunsStartingSpeedOutlastsTheLoadingScreensPauses) {
  // The manager from SetUp was made at the earlier speed. It is destroyed at once and the speed
  // set before Ensure, so the new manager starts with 8 already in force.
  Engine::Object::DestroyImmediate(manager_->gameObject());
  Engine::Time::SetTimeScale(8);
  manager_ = &LoadingManager::Ensure();
  manager_->SetLoadingLevel("Map1");
  ASSERT_TRUE(RunUntilScene("Map1", 120));
  Frames(2);
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 8);

  manager_->DismissOnClick();
  EXPECT_TRUE(TimeManager::paused());
  Frames(60);
  PressPrimaryPointer();
  Frames(60);
  EXPECT_EQ(KeepOnScene::instance(), nullptr);
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 8);
}

// Without a window nobody sees the prompt: the screen goes without a tap and time runs on.
TEST_F(LoadingTest, ARunWithoutAWindowIsNotHeldForATap) {
  manager_->SetLoadingLevel("Map1");
  ASSERT_TRUE(RunUntilScene("Map1", 120));
  Frames(2);
  // Headless only around this call, so the choice not to wait for a tap has to be made inside
  // DismissOnClick; the frames that follow run with the flag off again.
  Engine::Application::SetHeadless(true);
  manager_->DismissOnClick();
  Engine::Application::SetHeadless(false);
  EXPECT_FALSE(TimeManager::paused());
  Frames(60);
  EXPECT_EQ(KeepOnScene::instance(), nullptr);
}

TEST_F(LoadingTest, DeviceStaysAwakeOnlyDuringAMatch) {
  // 120 stands for the device's own setting. It has to differ from kNeverSleep and come back
  // unchanged when the menu is requested.
  LoadingManager::deviceSleepTimeout = 120;
  manager_->SetLoadingLevel("InitialScene");
  // The request itself changes the timeout; no frame has run yet.
  EXPECT_EQ(LoadingManager::deviceSleepTimeout, LoadingManager::kNeverSleep);
  ASSERT_TRUE(RunUntilScene("InitialScene", 120));
  manager_->DismissLoading();
  Frames(90);
  manager_->SetLoadingLevel("MainMenu_03");
  EXPECT_EQ(LoadingManager::deviceSleepTimeout, 120);
}

TEST_F(LoadingTest, LoadingSceneWithoutItsOverlayStillReachesTheTarget) {
  manager_->SetLoadingLevel("Map1");
  ASSERT_TRUE(RunUntilScene("LoadingScene", 120));
  ASSERT_NE(KeepOnScene::instance(), nullptr);
  // Removed while the loading scene is active and before the target loads, so the manager must go
  // on without the overlay and log that it did.
  Engine::Object::DestroyImmediate(KeepOnScene::instance()->gameObject());
  ASSERT_TRUE(RunUntilScene("Map1", 120));
  EXPECT_TRUE(log_->Contains("the loading scene has no loading overlay; loading Map1 directly"));
}

TEST_F(LoadingTest, TutorialLoadsShowTheirLabelsFromTheFifthOn) {
  for (int load = 1; load <= 5; ++load) {
    SCOPED_TRACE(load);
    // Targets alternate (Map1 for loads 1, 3 and 5, Map2 for 2 and 4). With the same target twice,
    // RunUntilScene would return at once on the scene left from the load before.
    const std::string target = load % 2 ? "Map1" : "Map2";
    manager_->SetLoadingLevelTutorial(target, false);
    // Loads 1 to 4 count as tutorial loads and hide the labels; load 5 is the first ordinary one.
    // The count is kept in the profile, which holds 5 at the end.
    EXPECT_EQ(manager_->showLabels(), load == 5);
    EXPECT_EQ(manager_->tutorial(), load < 5);
    EXPECT_FALSE(manager_->showItems());
    ASSERT_TRUE(RunUntilScene(target, 120));
    const KeepOnScene* overlay = KeepOnScene::instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(LabelShown(overlay->yourMission), load == 5);
    EXPECT_EQ(LabelShown(overlay->hint), load == 5);
    manager_->DismissLoading();
    Frames(90);
    ASSERT_EQ(KeepOnScene::instance(), nullptr);
  }
  EXPECT_EQ(LiveProfile().RestoreInt(LoadingManager::kLoadTutorialShownKey), 5);
}

TEST_F(LoadingTest, OverlayTextsFollowTheMatch) {
  MapInfoLoader::primaryObjective = Objective::timedSource;
  MapInfoLoader::itemWinName1 = "speed boots";
  MapInfoLoader::itemLoseName1 = "health potion";
  // With the last battle saved as lost, the overlay must pick the lose item. Both names are set,
  // so "HEALTH POTION" rather than "SPEED BOOTS" shows which one was chosen, and that it is
  // upper-cased.
  LiveProfile().Save(SaveKey::GAMEFLOW_LOSE_LASTBATTLE, 1, true);
  manager_->SetLoadingLevel("Map1", true, true, true, false);
  ASSERT_TRUE(RunUntilScene("Map1", 120));
  const KeepOnScene* overlay = KeepOnScene::instance();
  ASSERT_NE(overlay, nullptr);

  EXPECT_FALSE(LabelShown(overlay->subMissions));  // no sub-missions in a timed-source match
  std::vector<std::string> tips;
  for (const char* key : KeepOnScene::MapTipKeys()) tips.push_back("- " + Strings::Get(key).str());
  // Whichever map tip the overlay picks is accepted, as long as it comes from the list and carries
  // the "- " prefix.
  EXPECT_THAT(tips, ::testing::Contains(overlay->hint->text()));
  EXPECT_EQ(overlay->yourMission->text(), "- " + Strings::LOADING_MISSION_SOURCE.str());
  EXPECT_EQ(overlay->itemName1->text(), "HEALTH POTION");
  MapInfoLoader::itemWinName1.reset();
  MapInfoLoader::itemLoseName1.reset();
}

}  // namespace
