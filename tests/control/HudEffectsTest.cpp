/*
 * Checks small visual behaviours by stepping the engine loop a set number of frames or seconds and
 * reading their state back. The sprite tests build a quad with a flip-book animator, start it with
 * Activate and compare its index, play count and texture offset with values worked out at 60
 * engine frames a second. They need a render system, because the animator learns from drawn frames
 * whether it is in view. The later tests run on the plain HUD fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "control/CameraStackFinder.h"
#include "control/ObjectSwitches.h"
#include "control/RealTimeAnimationPlay.h"
#include "control/RotationBehaviours.h"
#include "control/SimpleSpriteAnimator.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/rendering/RenderSystem.h"
#include "platform/engine/Resources.h"
#include "units/AttributesController.h"
#include "platform/render/Renderer.h"
#include "platform/render/ProceduralMesh.h"

namespace ControlTest {
namespace {

// Effect() points `renderer` at the quad it has just made, so Offset() reads the newest effect;
// with two effects, the earlier one is reached through its own animator.
class SpriteAnimatorTest : public HudFixture {
 protected:
  // Drawn frames (on the null renderer) tell the animator what the camera sees.
  void AddSubsystems(Engine::EngineLoop& loop) override {
    loop.AddSubsystem(std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::NullRenderer>()));
  }
  // A visible quad at the origin with a 15-frame animator at 10 fps, started.
  SimpleSpriteAnimator* Animator(int timesToPlay, bool clampForever = false, bool reverse = false) {
    auto* animator = Effect("Effect");
    animator->timesToPlay = timesToPlay;
    animator->clampForever = clampForever;
    animator->playReverse = reverse;
    // One frame runs first so that the quad has been drawn, and counts as seen, when playback
    // starts.
    Frames(1);
    animator->Activate();
    return animator;
  }
  // A quad in the camera's view with a sheet material of its own.
  SimpleSpriteAnimator* Effect(const std::string& name) {
    auto* object = Engine::GameObject::Create(name);
    object->AddComponent<Engine::MeshFilter>()->SetMesh(Engine::ProceduralMesh::Shared(Engine::PrimitiveType::Quad));
    renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(Engine::Material::Create(name, Engine::ShaderKind::Particle));
    return object->AddComponent<SimpleSpriteAnimator>();
  }
  Engine::Vector2 Offset() { return renderer->sharedMaterial()->mainTextureOffset(); }

  Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(SpriteAnimatorTest, RunsLastFifteenFramesAtTenPerSecondThenHideOrHold) {
  SimpleSpriteAnimator* hides = Animator(2);
  Seconds(1.45f);
  EXPECT_EQ(hides->times, 0);
  EXPECT_EQ(hides->index, 14);
  Seconds(0.1f);
  EXPECT_EQ(hides->times, 1);
  Seconds(1.4f);
  EXPECT_TRUE(renderer->enabled());
  Seconds(0.1f);
  EXPECT_FALSE(hides->isActive);
  EXPECT_FALSE(renderer->enabled());

  SimpleSpriteAnimator* holds = Animator(2, true);
  Seconds(3.1f);
  EXPECT_FALSE(holds->isActive);
  EXPECT_TRUE(renderer->enabled());
  EXPECT_EQ(holds->index, 14);
  EXPECT_NEAR(Offset().x, 14.0f / 24, 1e-5);
}

// Stepping back from 0 by 10/60 goes below zero and wraps to about 14.83: index 14, with the wrap
// counted as one play. Another 1.4 s takes off 14 and leaves about 0.83, index 0. A limit of 0
// does not end playback when that play is counted.
TEST_F(SpriteAnimatorTest, BackwardPlayWrapsToTheLastFrame) {
  SimpleSpriteAnimator* animator = Animator(0, false, true);
  Frames(1);
  EXPECT_EQ(animator->index, 14);
  EXPECT_EQ(animator->times, 1);
  EXPECT_NEAR(Offset().x, 14.0f / 24, 1e-5);
  Seconds(1.4f);
  EXPECT_EQ(animator->index, 0);
}

TEST_F(SpriteAnimatorTest, SheetRowsRunTopDown) {
  SimpleSpriteAnimator* animator = Effect("Sheet");
  animator->uvAnimationTileX = 4;
  animator->uvAnimationTileY = 2;
  animator->totalFrames = 8;
  animator->framesPerSecond = 60;
  Frames(1);
  animator->Activate();
  Frames(5);
  ASSERT_EQ(animator->index, 5);
  // Index 5 on 4 columns is column 1 of row 1, so x is 1/4. Rows count from the top while y runs
  // upward, so the lower of two rows has y = 1 - 2/2 = 0.
  EXPECT_NEAR(Offset().x, 0.25f, 1e-5);
  EXPECT_NEAR(Offset().y, 0.0f, 1e-5);
}

// Sends "Activate" to its target in its Update, as a skill's animation event does mid-frame.
class ActivateSender : public Engine::Behaviour {
 public:
  void Update() override {
    if (target) target->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
    // Cleared after the first send, so setting a target gives one message and not one a frame.
    target = nullptr;
  }
  Engine::Ref<Engine::GameObject> target;
};

// A stopped flip-book started during a frame by a behaviour called before it steps in that same
// frame, as it would had it been called every frame.
TEST_F(SpriteAnimatorTest, StartedMidFrameStepsInThatFrame) {
  // Made before the animator, since the test depends on the sender's Update coming first in the
  // frame.
  auto* sender = Engine::GameObject::Create("Sender")->AddComponent<ActivateSender>();
  SimpleSpriteAnimator* animator = Effect("Effect");
  Frames(3);
  ASSERT_FALSE(animator->isActive);
  sender->target = animator->gameObject();
  Frames(1);
  EXPECT_TRUE(animator->isActive);
  EXPECT_NEAR(animator->indexFloat, 10.0f / 60, 1e-5);
  // Six steps of 10/60 reach 1.0. With the starting frame's step lost there would be five, about
  // 0.83, and the index would stay 0.
  Frames(5);
  EXPECT_EQ(animator->index, 1);
}

TEST_F(SpriteAnimatorTest, OnlyDontPauseKeepsPlayingThroughAPause) {
  SimpleSpriteAnimator* keeps = Animator(0);
  keeps->dontPause = true;
  SimpleSpriteAnimator* stops = Animator(0);
  Seconds(0.5f);
  Engine::Time::SetTimeScale(0);
  const int keepsAt = keeps->index;
  const int stopsAt = stops->index;
  Seconds(0.5f);
  Engine::Time::SetTimeScale(1);
  EXPECT_EQ(stops->index, stopsAt);
  // Half a second at 10 a second is 5 frames. The index goes from about 5 to about 10, short of
  // 15, so no wrap upsets the sum.
  EXPECT_EQ(keeps->index, keepsAt + 5);
}

// The unit effects that get "Activate" and "Deactivate" by name show their flip-books: the
// level-up ring runs once, the altar's ring stays until "Deactivate", the death smoke runs once.
TEST_F(SpriteAnimatorTest, AUnitsLevelUpAltarAndDeathEffectsShowOnTheirMessages) {
  for (const char* unitTemplate : {"Heroes/01Orc", "Minions/MinionRed"}) {
    auto* unit = Engine::Object::Instantiate(Engine::Resources::LoadTemplate(unitTemplate).get(), Engine::Vector3{},
                                             Engine::Quaternion::identity());
    ASSERT_NE(unit, nullptr) << unitTemplate;
    Frames(2);
    // A missing effect returns false like a hidden one, so the EXPECT_NE checks are what keep a
    // wrong path from passing as "hidden".
    const auto shown = [&](const std::string& path) {
      const Engine::Transform* effect = unit->transform()->Find(path);
      EXPECT_NE(effect, nullptr) << unitTemplate << " " << path;
      const auto* drawn = effect ? effect->GetComponentInChildren<Engine::RenderComponent>(true) : nullptr;
      EXPECT_NE(drawn, nullptr) << unitTemplate << " " << path;
      return drawn && drawn->enabled();
    };
    const auto send = [&](const std::string& path, const std::string& message) {
      unit->transform()->Find(path)->gameObject()->BroadcastMessage(message, {},
                                                                    Engine::SendMessageOptions::DontRequireReceiver);
    };
    for (const char* path : {"Graphics/levelup", "Graphics/altarEffect", "Graphics/stun"}) {
      EXPECT_FALSE(shown(path)) << unitTemplate << " " << path << " hidden until activated";
    }
    send("Graphics/levelup", "Activate");
    send("Graphics/altarEffect", "Activate");
    EXPECT_TRUE(shown("Graphics/levelup")) << unitTemplate;
    EXPECT_TRUE(shown("Graphics/altarEffect")) << unitTemplate;
    Seconds(1.5f);
    EXPECT_FALSE(shown("Graphics/levelup")) << unitTemplate << ": the level-up ring runs once";
    EXPECT_TRUE(shown("Graphics/altarEffect")) << unitTemplate << ": the altar ring stays while healing";
    send("Graphics/altarEffect", "Deactivate");
    EXPECT_FALSE(shown("Graphics/altarEffect")) << unitTemplate;

    const auto* attributes = unit->GetComponent<AttributesController>();
    ASSERT_TRUE(attributes && attributes->fxDeath) << unitTemplate << ": a death effect";
    attributes->fxDeath->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
    const auto* smoke = attributes->fxDeath->GetComponentInChildren<Engine::RenderComponent>(true);
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->enabled()) << unitTemplate;
    Seconds(1.2f);
    EXPECT_FALSE(smoke->enabled()) << unitTemplate << ": the death smoke runs once";
    Engine::Object::Destroy(unit);
    // A frame lets the destruction take effect before the next template is instantiated.
    Frames(1);
  }
}

}  // namespace
}  // namespace ControlTest

namespace ControlTest {
namespace {

class VisualBehavioursTest : public HudFixture {};

TEST_F(VisualBehavioursTest, ARealTimeClipFinishesThroughAPauseAndCallsBackAFrameLater) {
  auto* object = Engine::GameObject::Create("Clip");
  auto* clips = object->AddComponent<Engine::Animation>();
  Engine::AnimationClip clip;
  clip.name = "Pop";
  clip.length = 1;
  clips->AddClip(clip);
  auto* host = object->AddComponent<ToggleObject>();  // any behaviour runs the routine
  int calledAtFrame = -1;
  // Time stops before the routine starts, so none of the clip can run on game time.
  Engine::Time::SetTimeScale(0);
  host->StartCoroutine(RealTimeAnimationExtension::PlayRealTime(
      clips, "Pop", [&] { calledAtFrame = Engine::Time::frameCount(); }));
  const int start = Engine::Time::frameCount();
  int stoppedAt = -1;
  // The limit of 90 frames, half again the 60 expected, turns a callback that never comes into a
  // failed check and not an endless loop.
  for (int i = 0; i < 90 && calledAtFrame < 0; ++i) {
    Frames(1);
    if (stoppedAt < 0 && !clips->IsPlaying("Pop")) stoppedAt = Engine::Time::frameCount();
  }
  Engine::Time::SetTimeScale(1);
  EXPECT_NEAR(stoppedAt - start, 60, 1);
  EXPECT_EQ(calledAtFrame, stoppedAt + 1);
}

TEST_F(VisualBehavioursTest, PivotRotationRocksEverySecond) {
  auto* object = Engine::GameObject::Create("Rocker");
  object->AddComponent<PivotRotation>()->rotationEuler = {0, 0, 10};
  std::vector<float> angles;
  for (int second = 0; second < 3; ++second) {
    // The extra 0.01 s puts each sample just past a whole second, after that second's turn.
    Seconds(1.01f);
    float z = object->transform()->localEulerAngles().z;
    // Euler angles read back between 0 and 360, so -10 comes as 350 and 360 is taken off again.
    angles.push_back(z > 180 ? z - 360 : z);
  }
  EXPECT_NEAR(angles[0], -10, 0.01f);
  EXPECT_NEAR(angles[1], 0, 0.01f);
  EXPECT_NEAR(angles[2], -10, 0.01f);
}

TEST_F(VisualBehavioursTest, ToggleFlipsTheNamedObjectFoundAgainWhenGone) {
  auto* first = Engine::GameObject::Create("Panel");
  auto* toggle = Engine::GameObject::Create("Switch")->AddComponent<ToggleObject>();
  toggle->gameObjectName = "Panel";
  Frames(1);
  toggle->Toggle();
  EXPECT_FALSE(first->activeSelf());
  toggle->Toggle();
  EXPECT_TRUE(first->activeSelf());
  Engine::Object::Destroy(first);
  Frames(1);
  auto* second = Engine::GameObject::Create("Panel");
  // The toggle has only the name to go by now; it must find the new panel, which starts active and
  // so is switched off.
  toggle->Toggle();
  EXPECT_FALSE(second->activeSelf());
}

TEST_F(VisualBehavioursTest, CameraStackFindsTheFadeCameraInEitherOrder) {
  auto* base = Engine::GameObject::Create("HUDCamera")->AddComponent<Engine::Camera>();
  auto* finder = base->gameObject()->AddComponent<CameraStackFinder>();
  Frames(2);
  EXPECT_FALSE(finder->done());
  auto* fade = Engine::GameObject::Create("FadeEffectCamera")->AddComponent<Engine::Camera>();
  Frames(2);
  ASSERT_TRUE(finder->done());
  ASSERT_EQ(base->cameraStack.size(), 1u);
  EXPECT_EQ(base->cameraStack[0].get(), fade);

  auto* later = Engine::GameObject::Create("Later")->AddComponent<Engine::Camera>();
  // Checked with no frame in between: when the fade camera already exists, adding the finder is
  // enough.
  EXPECT_TRUE(later->gameObject()->AddComponent<CameraStackFinder>()->done());
  EXPECT_EQ(later->cameraStack[0].get(), fade);
}

}  // namespace
}  // namespace ControlTest
