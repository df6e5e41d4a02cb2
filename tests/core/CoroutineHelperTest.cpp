/*
 * Runs counting coroutines under string tags and checks when they step, end and get stopped.
 * StartCoroutine puts a routine on a host object for its tag, found under "_CoroutineHelper", and
 * all routines of one tag share that host. Depending on the third argument, the end of a routine
 * calls a finish callback or clears the whole tag.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CoroutineHelper.h"
#include "core/DebugU.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace CoreTest {
namespace {

using Vantiry::CoroutineHelper;

// Counts before it waits, so the first count comes as soon as the routine is started, and the
// routine ends one resume after its last count. The counter is a raw pointer and must outlive the
// routine.
Engine::Routine CountFrames(int* counter, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++*counter;
    co_await Engine::NextFrame();
  }
}

using CoroutineHelperTest = CoreFixture;

TEST_F(CoroutineHelperTest, EmptyTagRunsNothingAndCallsNoFinish) {
  int steps = 0;
  bool finished = false;
  CoroutineHelper::StartCoroutine(CountFrames(&steps, 2), "", [&] { finished = true; });
  Frames(5);
  EXPECT_EQ(steps, 0);
  EXPECT_FALSE(finished);
}

TEST_F(CoroutineHelperTest, FirstStepRunsAtOnceAndFinishFollowsTheEnd) {
  int steps = 0;
  int finished = 0;
  CoroutineHelper::StartCoroutine(CountFrames(&steps, 3), "default", [&] { ++finished; });
  // No frame has run yet: StartCoroutine itself runs the routine up to its first wait.
  EXPECT_EQ(steps, 1);
  Engine::GameObject* host = Engine::GameObject::Find("_CoroutineHelper/default");
  ASSERT_NE(host, nullptr);
  Frames(5);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(CoroutineHelper::HostOf("default"), host->GetComponent<CoroutineHelper::TagHost>());
}

// The flag true makes the end of the first routine, after two counts, destroy the tag's host. The
// second routine dies with it: its counter stands still and its finish callback is never called.
// Callers sharing a tag can't rely on their callback once one of them clears.
TEST_F(CoroutineHelperTest, ClearingATagEndsItsOtherRoutinesWithoutTheirFinish) {
  int first = 0;
  int second = 0;
  bool secondFinished = false;
  CoroutineHelper::StartCoroutine(CountFrames(&first, 2), "getServerTime", true);
  CoroutineHelper::StartCoroutine(CountFrames(&second, 100), "getServerTime", [&] { secondFinished = true; });
  // A Ref tests false once its object is destroyed, where a plain pointer would dangle.
  Engine::Ref<CoroutineHelper::TagHost> host = CoroutineHelper::HostOf("getServerTime");
  Frames(5);
  EXPECT_EQ(first, 2);
  EXPECT_FALSE(host);
  EXPECT_EQ(CoroutineHelper::HostOf("getServerTime"), nullptr);
  const int secondSoFar = second;
  Frames(5);
  EXPECT_EQ(second, secondSoFar);
  EXPECT_LT(second, 100);
  EXPECT_FALSE(secondFinished);

  int later = 0;
  CoroutineHelper::StartCoroutine(CountFrames(&later, 1), "getServerTime", true);
  EXPECT_EQ(later, 1);  // a fresh host
}

// Stopping ends the routines but leaves the host, so a later start under the same tag gets the
// same host pointer, unlike clearing, which forces a new one.
TEST_F(CoroutineHelperTest, StopKeepsTheHostForLaterRoutines) {
  int steps = 0;
  CoroutineHelper::StartCoroutine(CountFrames(&steps, 100), "recheckSync", false);
  CoroutineHelper::TagHost* host = CoroutineHelper::HostOf("recheckSync");
  Frames(3);
  CoroutineHelper::StopCoroutine("recheckSync");
  const int stoppedAt = steps;
  Frames(3);
  EXPECT_EQ(steps, stoppedAt);
  int again = 0;
  CoroutineHelper::StartCoroutine(CountFrames(&again, 2), "recheckSync", false);
  EXPECT_EQ(CoroutineHelper::HostOf("recheckSync"), host);
  Frames(3);
  EXPECT_EQ(again, 2);
}

TEST_F(CoroutineHelperTest, SceneChangeDoesNotStopRoutines) {
  int steps = 0;
  CoroutineHelper::StartCoroutine(CountFrames(&steps, 10), "default", false);
  Engine::SceneManager::LoadScene("Sandbox");
  // Two frames more than the ten counts, so a loss through the scene change would show as a
  // smaller number.
  Frames(12);
  EXPECT_EQ(steps, 10);
}

TEST_F(CoroutineHelperTest, StoppingAnUnknownTagOnlyWarnsWhenDebugging) {
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  CoroutineHelper::StopCoroutine("nothing");
  EXPECT_TRUE(log.Contains("[CoroutineHelper] helper[nothing] wasn't found."));
  Vantiry::DebugU::SetEnabled(false);
}

}  // namespace
}  // namespace CoreTest
