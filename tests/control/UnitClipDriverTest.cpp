#include <gtest/gtest.h>

#include "control/UnitClipDriver.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/GameFixture.h"

namespace {

// A body on its own (no unit graph above it): it runs while it moves fast enough and idles while it
// stands, and leaves a one-shot clip that other code plays to play out.
class UnitClipDriverTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    body = Engine::GameObject::Create("Unit");
    auto* graphics = Engine::GameObject::Create("Graphics");
    graphics->transform()->SetParent(body->transform(), false);
    animation = graphics->AddComponent<Engine::Animation>();
    animation->AddClip({"idle", 0.5f, true, {}});
    animation->AddClip({"run", 0.4f, true, {}});
    animation->AddClip({"cheer", 0.3f, false, {}});
    graphics->AddComponent<UnitClipDriver>();
  }
  // Frames with the body moved along x by `step` before each.
  void Walk(float step, int frames) {
    for (int i = 0; i < frames; ++i) {
      body->transform()->Translate({step, 0, 0});
      Frames(1);
    }
  }
  Engine::GameObject* body = nullptr;
  Engine::Animation* animation = nullptr;
};

TEST_F(UnitClipDriverTest, TheBodyClipFollowsTheMovesAndWhatOtherCodePlays) {
  const struct {
    const char* what;
    void (*before)(Engine::Animation&);
    float step;  // a frame is 1/60 s: 0.05 is 3 units a second, 0.002 is 0.12
    const char* playing;
  } steps[] = {
      {"standing", [](Engine::Animation&) {}, 0, "idle"},
      {"walking fast", [](Engine::Animation&) {}, 0.05f, "run"},
      {"every clip stopped by other code while it runs", [](Engine::Animation& a) { a.Stop(); }, 0.05f, "run"},
      {"creeping", [](Engine::Animation&) {}, 0.002f, "idle"},
      {"idle stopped by other code", [](Engine::Animation& a) { a.Stop("idle"); }, 0, "idle"},
      {"a one-shot played by other code, then standing", [](Engine::Animation& a) { a.Play("cheer"); }, 0, "cheer"},
  };
  Frames(1);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.before(*animation);
    Walk(step.step, 10);
    EXPECT_TRUE(animation->IsPlaying(step.playing));
  }
  Walk(0, 30);  // the one-shot has ended: the body idles again
  EXPECT_FALSE(animation->IsPlaying("cheer"));
  EXPECT_TRUE(animation->IsPlaying("idle"));
}

}  // namespace
