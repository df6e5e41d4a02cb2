// The screen fade: its drawn quad and camera, the input shield, the eased 0.42 s of game time and
// the callbacks, a replaced fade's included.
#include <gtest/gtest.h>

#include <vector>

#include "flow/SceneTransitionEffect.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UISystem.h"
#include "support/GameFixture.h"

namespace {

class SceneTransitionEffectTest : public GameFixture {
 protected:
  // The frame after fetching the instance lets the effect start up, so each test finds its
  // material and camera ready.
  void SetUp() override {
    GameFixture::SetUp();
    fade_ = SceneTransitionEffect::instance();
    Frames(1);
  }
  // Frames until the callback has run; -1 past the budget.
  int FramesUntilCalled(const int& calls, int budget = 120) {
    // The counter is held by reference and read again after each frame. The result counts from 1,
    // and a counter that is already above zero still costs one frame.
    for (int frame = 1; frame <= budget; ++frame) {
      Frames(1);
      if (calls > 0) return frame;
    }
    return -1;
  }
  // Returns the GUI object that a touch at the middle of the screen would hit, or null when
  // nothing there takes input.
  static Engine::GameObject* UnderScreenCentre() {
    const Engine::Vector2Int size = Engine::Camera::screenSize();
    return Engine::UISystem::RaycastObject({size.x * 0.5f, size.y * 0.5f});
  }

  SceneTransitionEffect* fade_ = nullptr;
};

TEST_F(SceneTransitionEffectTest, StartsBlackOnItsOwnCameraOverEveryOther) {
  ASSERT_NE(fade_->fadeMaterial, nullptr);
  EXPECT_FLOAT_EQ(fade_->fadeMaterial->color().a, 1);
  Engine::GameObject* cameraObject = Engine::GameObject::Find("FadeEffectCamera");
  ASSERT_NE(cameraObject, nullptr);
  const auto* camera = cameraObject->GetComponent<Engine::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_GT(camera->depth, 100) << "deeper than the GUI's camera";
  Engine::SceneManager::LoadScene("EmptyScene");
  Frames(2);
  EXPECT_EQ(SceneTransitionEffect::instance(), fade_) << "kept across scenes";
  EXPECT_NE(Engine::GameObject::Find("FadeEffectCamera"), nullptr);
}

TEST_F(SceneTransitionEffectTest, AFadeTakesItsGameTimeEasedAndCallsBackAFrameAfterTheLastColour) {
  int calls = 0;
  fade_->FadeToBlack([&calls] { ++calls; });
  // The fade to black begins from clear in the call itself, before any frame runs, even though the
  // screen was black at the start.
  EXPECT_FLOAT_EQ(fade_->alpha(), 0);
  EXPECT_TRUE(fade_->blocksInput());
  Frames(13);  // 13 / 60 s of 0.42: t = 0.516, eased 0.524
  EXPECT_NEAR(fade_->alpha(), 0.524f, 0.01f);
  EXPECT_NEAR(fade_->fadeMaterial->color().a, fade_->alpha(), 1e-6f);

  // 30 frames would be 0.5 s, longer than the whole fade, so an unchanged alpha shows that it
  // counts scaled time.
  Engine::Time::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(fade_->alpha(), 0.524f, 0.01f) << "a paused game holds the fade";
  Engine::Time::SetTimeScale(1);

  std::vector<float> seen;
  // Records the alpha after each frame up to the one that runs the callback. The limit of 60 ends
  // the loop if the callback never comes.
  while (calls == 0 && seen.size() < 60) {
    Frames(1);
    seen.push_back(fade_->alpha());
  }
  ASSERT_EQ(calls, 1);
  ASSERT_GE(seen.size(), 2u);
  // The last entry belongs to the callback's frame, so the one before it must already be fully
  // black. A caller that loads a scene in the callback thus has a black frame behind it.
  EXPECT_FLOAT_EQ(seen[seen.size() - 2], 1) << "the last colour a frame before the call";
  // The callback's own frame is taken off the count. 0.42 s at 60 frames a second is 25.2 frames,
  // so the first whole frame to reach it is the 26th.
  EXPECT_GE(13 + seen.size() - 1, 26u) << "at least 0.42 s of game time (25.2 frames)";
  EXPECT_TRUE(fade_->inTransition() == false);
}

TEST_F(SceneTransitionEffectTest, TheShieldSwallowsTouchesOnlyWhileGoingBlack) {
  fade_->FadeToTransparent(nullptr);
  // 40 frames are 0.67 s, enough for the 0.42 s fade to end.
  Frames(40);
  EXPECT_EQ(UnderScreenCentre(), nullptr);
  EXPECT_FALSE(fade_->blockInput->activeSelf());
  fade_->FadeToBlack(nullptr);
  Frames(1);
  ASSERT_NE(UnderScreenCentre(), nullptr);
  EXPECT_EQ(UnderScreenCentre()->name(), "Shield");
}

// The first fade is replaced after 5 of its roughly 26 frames. Its callback is kept, not dropped
// or run early, and has run by the time the second one has, so code waiting on either fade goes
// on.
TEST_F(SceneTransitionEffectTest, AReplacedFadeStillCallsBackWhenTheNewOneEnds) {
  int first = 0;
  int second = 0;
  fade_->FadeToBlack([&first] { ++first; });
  Frames(5);
  fade_->FadeToTransparent([&second] { ++second; });
  Frames(5);
  EXPECT_EQ(first, 0) << "not at the replacement";
  EXPECT_NE(FramesUntilCalled(second), -1);
  EXPECT_EQ(first, 1);
  EXPECT_FLOAT_EQ(fade_->alpha(), 0);
}

}  // namespace
