/*
 * Drives the scene loader and its fade through simulated frames and checks which scenes remain,
 * what was reported and in which order. A request is made by name or build index, frames run until
 * the loader is idle, and the result is read from the scene manager, the log or a recorded trace.
 * The trace hooks on when the loader scene arrives, so it has to be set up before the request. The
 * fade tests at the end play the transition by itself on a bare object, without a load.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CoreLibComponents.h"
#include "core/DebugU.h"
#include "core/SceneLoader.h"
#include "core/SceneLoaderProgress.h"
#include "core/SceneLoaderTransitionFade.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"

namespace {

using Engine::SceneManager;
using Vantiry::SceneLoader;

// What the loader reported, in order.
struct LoaderTrace {
  // Entries are "update", "unload <scene name>" and "finish", pushed in the order the callbacks
  // fire, so positions in the list prove the order of the phases.
  std::vector<std::string> events;
  std::vector<float> progress;
  // The AtFinish fields are sampled inside the finish callback, because the loader scene and its
  // label are gone again once the loader is idle.
  std::string activeAtFinish;
  bool loaderSceneLoadedAtFinish = false;
  std::string labelAtFinish;
};

class SceneLoaderTest : public CoreTest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Gives each test an old scene to leave; its name comes back in the "unload CoreLibTestStart"
    // event.
    SceneManager::LoadScene("CoreLibTestStart");
  }
  void TearDown() override {
    // The callback holds a reference to a trace that is local to the test body and already
    // destroyed here, so it is removed before anything else can load a scene.
    if (listener_ != 0) SceneManager::RemoveSceneLoaded(listener_);
    CoreFixture::TearDown();
  }

  // Subscribes to the loader's events as soon as the loader scene is there.
  void Trace(LoaderTrace& trace) {
    // Call this before SceneLoader::LoadScene, and keep the trace alive until the load ends. The
    // loader's events belong to its instance, so the subscription waits for the loader scene to
    // report itself loaded; other scenes are passed over.
    listener_ = SceneManager::AddSceneLoaded([&trace](Engine::Scene scene, Engine::LoadSceneMode) {
      if (scene.name() != SceneLoader::LOADERLEVEL) return;
      SceneLoader* loader = SceneLoader::instance();
      // A failure here leaves only this callback, not the test, which then goes on with an empty
      // trace.
      ASSERT_NE(loader, nullptr);
      loader->onUpdateLoader.Add([&trace](float value) {
        trace.events.push_back("update");
        trace.progress.push_back(value);
      });
      loader->onWillUnloadLastScene.Add(
          [&trace](Engine::Scene last) { trace.events.push_back("unload " + last.name()); });
      loader->onFinishTransitionEnd.Add([&trace] {
        trace.events.push_back("finish");
        trace.activeAtFinish = SceneManager::GetActiveScene().name();
        trace.loaderSceneLoadedAtFinish = SceneManager::GetSceneByName(SceneLoader::LOADERLEVEL).isLoaded();
        // The label exists only if the loader scene has a Progress object below Fade; otherwise
        // labelAtFinish stays empty.
        if (Engine::GameObject* label = Engine::GameObject::Find("Fade/Progress")) {
          trace.labelAtFinish = label->GetComponent<Engine::UILabel>()->text();
        }
      });
    });
  }

  // Runs one frame unconditionally, then at most 600 more until the loader is idle. The limit
  // turns a load that hangs into a failed assertion instead of an endless test.
  bool RunUntilIdle() {
    Frames(1);
    return FramesUntil([] { return !SceneLoader::loading(); }, 600);
  }

  static bool Loaded(const std::string& name) { return SceneManager::GetSceneByName(name).isLoaded(); }

  // Zero means that Trace was not called and there is nothing to remove.
  int listener_ = 0;
};

TEST_F(SceneLoaderTest, ReachesTheTargetAndUnloadsTheOldAndLoaderScenes) {
  SceneLoader::LoadScene("CoreLibTestTarget");
  // The loading flag is up as soon as the request returns, before any frame has run.
  EXPECT_TRUE(SceneLoader::loading());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "CoreLibTestTarget");
  EXPECT_FALSE(Loaded("CoreLibTestStart"));
  EXPECT_FALSE(Loaded(SceneLoader::LOADERLEVEL));
}

TEST_F(SceneLoaderTest, ASecondRequestDuringALoadIsIgnored) {
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  SceneLoader::LoadScene("CoreLibTestTarget");
  // A few frames bring the first load under way, so the second request meets a running operation
  // and not one that was only just asked for.
  Frames(3);
  SceneLoader::LoadScene("CoreLibTestOther");
  EXPECT_TRUE(log.Contains("[SceneLoader] There is another Loader operation running;"));
  ASSERT_TRUE(RunUntilIdle());
  Vantiry::DebugU::SetEnabled(false);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "CoreLibTestTarget");
  // Shows that the second request was dropped, not queued behind the first.
  EXPECT_FALSE(Loaded("CoreLibTestOther"));
}

TEST_F(SceneLoaderTest, SmoothedProgressOnlyRisesAndReachesOneBeforeTheFadeCloses) {
  LoaderTrace trace;
  Trace(trace);
  SceneLoader::LoadScene<Vantiry::SceneLoaderTransitionFade>("CoreLibTestTarget");
  ASSERT_TRUE(RunUntilIdle());

  ASSERT_FALSE(trace.progress.empty());
  EXPECT_EQ(trace.progress.front(), 0.0f);  // still covering
  // Equal neighbours count as sorted, so reports may repeat a value: 0, 0, 0.4, 1 passes, while 0,
  // 0.4, 0.3 fails.
  EXPECT_TRUE(std::is_sorted(trace.progress.begin(), trace.progress.end()));
  // An exact comparison: the smoothing has to land on one, not merely come close to it.
  EXPECT_EQ(trace.progress.back(), 1.0f);
  for (float value : trace.progress) EXPECT_LE(value, 1.0f);
  // The covering fade ran first, the uncovering fade after the last report.
  const auto unload = std::find(trace.events.begin(), trace.events.end(), "unload CoreLibTestStart");
  ASSERT_NE(unload, trace.events.end());
  // Something was reported before the old scene went, which is the covering phase. Without a
  // transition the unload would be the first event.
  EXPECT_NE(unload, trace.events.begin());
  EXPECT_EQ(trace.events.back(), "finish");
  EXPECT_EQ(trace.activeAtFinish, "CoreLibTestTarget");
  EXPECT_TRUE(trace.loaderSceneLoadedAtFinish);
  EXPECT_EQ(trace.labelAtFinish, "Loading 100%...");
  EXPECT_FALSE(Loaded(SceneLoader::LOADERLEVEL));
}

TEST_F(SceneLoaderTest, WithoutTransitionTheOldSceneGoesBeforeTheFirstReport) {
  LoaderTrace trace;
  Trace(trace);
  SceneLoader::LoadScene("CoreLibTestTarget");
  ASSERT_TRUE(RunUntilIdle());
  // Guards the indexing below; unload, update and finish are the least a complete load can report.
  ASSERT_GE(trace.events.size(), 3u);
  EXPECT_EQ(trace.events.front(), "unload CoreLibTestStart");
  EXPECT_EQ(trace.events[1], "update");
  EXPECT_EQ(trace.events.back(), "finish");
  EXPECT_EQ(trace.activeAtFinish, "CoreLibTestTarget");
}

TEST_F(SceneLoaderTest, ARequestedTransitionThatNoObjectHasLoadsWithout) {
  LoaderTrace trace;
  Trace(trace);
  // Asks for the base type instead of the fade. The request is still carried out, with the same
  // first event as a load that names no transition.
  SceneLoader::LoadScene("CoreLibTestTarget", std::type_index(typeid(Vantiry::SceneLoaderTransition)));
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_FALSE(trace.events.empty());
  EXPECT_EQ(trace.events.front(), "unload CoreLibTestStart");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "CoreLibTestTarget");
}

TEST_F(SceneLoaderTest, ALoadByBuildIndexEndsWithThatSceneActive) {
  int index = 0;
  while (SceneManager::GetSceneNameByBuildIndex(index) != "CoreLibTestOther") {
    // Stops the search once the index equals the scene count, so a build list without this scene
    // fails the test instead of looping on.
    ASSERT_LT(index, SceneManager::sceneCountInBuildSettings());
    ++index;
  }
  SceneLoader::LoadScene(index);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "CoreLibTestOther");
}

TEST_F(SceneLoaderTest, RefusedRequestsChangeNothing) {
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  SceneLoader::LoadScene("");
  SceneLoader::LoadScene(SceneLoader::LOADERLEVEL);
  // Minus one and the scene count are the nearest values outside the valid range of 0 to count -
  // 1, hence the two range messages expected below.
  SceneLoader::LoadScene(-1);
  SceneLoader::LoadScene(SceneManager::sceneCountInBuildSettings());
  Vantiry::DebugU::SetEnabled(false);
  EXPECT_TRUE(log.Contains("[SceneLoader] Scene name to be loaded is null;"));
  EXPECT_TRUE(log.Contains("[SceneLoader] Invalid operation, you can't load the Loader scene;"));
  EXPECT_EQ(log.Count("[SceneLoader] Scene index to be loaded is out of range;"), 2);
  EXPECT_FALSE(SceneLoader::loading());
  // Gives a wrongly accepted request time to bring up the loader scene before its absence is
  // checked.
  Frames(3);
  EXPECT_FALSE(Loaded(SceneLoader::LOADERLEVEL));
}

TEST_F(SceneLoaderTest, AnEmptyNameIsReportedWithTheDebugSwitchOff) {
  Engine::LogCapture log;
  SceneLoader::LoadScene("");
  EXPECT_TRUE(log.Contains("[SceneLoader] Scene name to be loaded is null;"));
  // Exactly one error, so the empty name is reported at error level and only once.
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 1);
}

TEST_F(SceneLoaderTest, TheProgressLabelShowsPercent) {
  // The fraction is scaled by a hundred and shown without decimals: 0.5 becomes 50.
  EXPECT_EQ(Vantiry::Examples::SceneLoaderProgress::Format(0.5f), "Loading 50%...");
  EXPECT_EQ(Vantiry::Examples::SceneLoaderProgress::Format(1.0f), "Loading 100%...");
}

// Builds the fade on an object of its own, so its timing can be tested frame by frame without the
// loader.
class FadeTest : public SceneLoaderTest {
 protected:
  Vantiry::SceneLoaderTransitionFade* MakeFade(float duration) {
    Engine::GameObject* object = Engine::GameObject::Create("Fade");
    // Kept so that the tests can read the alpha the fade writes to the panel on the same object.
    panel_ = object->AddComponent<Engine::UIPanel>();
    auto* fade = object->AddComponent<Vantiry::SceneLoaderTransitionFade>();
    fade->SetDuration(duration);
    return fade;
  }
  Engine::UIPanel* panel_ = nullptr;
};

TEST_F(FadeTest, ZeroDurationCompletesAfterOneFrameAtFullAlpha) {
  auto* fade = MakeFade(0);
  int finished = 0;
  fade->PlayForward([&finished] { ++finished; });
  // The alpha jumps at once, but the callback waits for the next frame, so it does not run inside
  // the PlayForward call.
  EXPECT_EQ(panel_->alpha(), 1.0f);
  EXPECT_EQ(finished, 0);
  Frames(1);
  EXPECT_EQ(finished, 1);
  fade->PlayBackward([&finished] { ++finished; });
  Frames(1);
  EXPECT_EQ(panel_->alpha(), 0.0f);
  EXPECT_EQ(finished, 2);
}

TEST_F(FadeTest, StandsStillWhileTheTimeScaleIsZero) {
  auto* fade = MakeFade(0.5f);
  // Starts from a known transparent panel, so any movement during the pause would show up as an
  // alpha above zero.
  panel_->SetAlpha(0);
  bool finished = false;
  Engine::Time::SetTimeScale(0);
  fade->PlayForward([&finished] { finished = true; });
  Frames(60);
  EXPECT_EQ(panel_->alpha(), 0.0f);
  EXPECT_FALSE(finished);
  Engine::Time::SetTimeScale(1);
  // At 60 frames a second the 0.5 second fade needs about 30 frames; 40 leave some margin.
  Frames(40);
  EXPECT_TRUE(finished);
  EXPECT_EQ(panel_->alpha(), 1.0f);
}

TEST_F(FadeTest, PlayingAgainCutsOffTheFirstCallback) {
  auto* fade = MakeFade(0.2f);
  int first = 0;
  int second = 0;
  fade->PlayForward([&first] { ++first; });
  // The fade lasts about 12 frames, so three leave it well short of its end when the direction
  // changes.
  Frames(3);
  fade->PlayBackward([&second] { ++second; });
  Frames(30);
  // Starting a new play drops the earlier callback for good: even with 30 more frames it is not
  // called late.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(panel_->alpha(), 0.0f);
}

}  // namespace
