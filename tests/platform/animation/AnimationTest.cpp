#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/animation/Animator.h"
#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/SameBits.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/TempFolder.h"

namespace {

using ::testing::ElementsAre;

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Receives animation events: the frame they arrive in, and their argument.
class Relay : public Engine::Behaviour {
 public:
  void SkillPass1(int slot) { Calls().push_back("SkillPass1 " + std::to_string(slot) + " @" + Frame()); }
  void OnActivate() { Calls().push_back("OnActivate @" + Frame()); }

 private:
  static std::string Frame() { return std::to_string(Engine::Time::frameCount()); }
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = Engine::ComponentRegistry::instance();
    Engine::RegisterAnimationComponents(registry);
    registry.Register<Relay>("Relay").Method("SkillPass1", &Relay::SkillPass1).Method("OnActivate", &Relay::OnActivate);
    Engine::EngineLoop::ResetAll();
    Calls().clear();
    loop_ = std::make_unique<Engine::EngineLoop>(true);
    model = Engine::GameObject::Create("Graphics");
    model->AddComponent<Relay>();
    animation = model->AddComponent<Engine::Animation>();
    // At 60 frames a second; times keep clear of frame boundaries.
    animation->AddClip({"attack", 0.51f, true, {{"SkillPass1", 3, 0.26f, true}, {"OnActivate", 0, 0.0f, true}}});
    animation->AddClip({"idle", 0.5f, true, {}});
    animation->AddClip({"die", 0.51f, false, {{"OnActivate", 0, 0.51f, true}}});
  }
  void TearDown() override {
    loop_.reset();
    Engine::EngineLoop::ResetAll();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
  }

  std::unique_ptr<Engine::EngineLoop> loop_;
  Engine::GameObject* model = nullptr;
  Engine::Animation* animation = nullptr;
};

TEST_F(AnimationTest, EventsFireOncePerLoopAtTheirTimesWithTheirArgument) {
  animation->Play("attack");
  Frames(62);  // passes start at 0, 0.51 and 1.02 s (frames 1, 31, 62)
  EXPECT_THAT(Calls(), ElementsAre("OnActivate @1", "SkillPass1 3 @16", "OnActivate @31", "SkillPass1 3 @47",
                                   "OnActivate @62"));
}

// A model with nothing playing sits out the frames; what starts it again, from a frame pass or from
// outside one, plays from the next frame with its events on their frames.
TEST_F(AnimationTest, AClipStartedAfterTheModelStoodStillFiresItsEventsOnTheirFrames) {
  animation->Play("die");
  Frames(40);  // fires at its end (frame 31), then stops
  ASSERT_FALSE(animation->isPlaying());
  Calls().clear();
  Frames(20);
  animation->Play("attack");
  Frames(16);  // frames 61 to 76: the first pass at once, the skill 0.26 s in
  EXPECT_THAT(Calls(), ElementsAre("OnActivate @61", "SkillPass1 3 @76"));
  animation->Stop();
  Frames(3);
  animation->CrossFade("attack", 0.1f);
  Frames(1);
  EXPECT_EQ(Calls().back(), "OnActivate @80");
}

TEST_F(AnimationTest, SpeedScalesTheClipAndOneShotClipsStopAtTheirEnd) {
  animation->Play("die");
  (*animation)["die"]->speed = 2.0f;
  Frames(15);
  EXPECT_TRUE(animation->IsPlaying("die"));
  EXPECT_TRUE(Calls().empty());
  Frames(1);  // 16 frames at double speed reach the end, and its event
  EXPECT_THAT(Calls(), ElementsAre("OnActivate @16"));
  EXPECT_FALSE(animation->isPlaying());
  Frames(30);
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(AnimationTest, CrossFadeBringsOneClipInAndStopsTheOthers) {
  animation->Play("idle");
  Frames(5);
  ASSERT_TRUE(animation->CrossFade("attack", 0.25f));
  EXPECT_TRUE(animation->IsPlaying("idle"));
  EXPECT_TRUE(animation->IsPlaying("attack"));
  Frames(8);
  EXPECT_TRUE(animation->IsPlaying("idle"));  // still fading out
  EXPECT_GT((*animation)["attack"]->weight(), (*animation)["idle"]->weight());
  Frames(8);
  EXPECT_FALSE(animation->IsPlaying("idle"));
  EXPECT_FLOAT_EQ((*animation)["attack"]->weight(), 1.0f);
  EXPECT_FLOAT_EQ((*animation)["idle"]->time(), 0.0f);
}

TEST_F(AnimationTest, PlayRewindAndSampleControlTheTime) {
  animation->Play("attack");
  Frames(10);
  animation->Play("attack");  // already playing: goes on
  EXPECT_NEAR((*animation)["attack"]->time(), 10 / 60.0f, 1e-4);
  animation->Rewind("attack");
  EXPECT_FLOAT_EQ((*animation)["attack"]->time(), 0.0f);
  Calls().clear();
  animation->Sample("attack", 0.8f);  // no events on the way
  EXPECT_FLOAT_EQ((*animation)["attack"]->normalizedTime(), 0.8f);
  EXPECT_TRUE(Calls().empty());
  animation->Play("idle");
  EXPECT_FALSE(animation->IsPlaying("attack"));
}

TEST_F(AnimationTest, ClampForeverHoldsTheEndAndOnceStopsALoopingClip) {
  animation->wrapMode = Engine::WrapMode::ClampForever;
  animation->Play("die");
  Frames(60);
  EXPECT_TRUE(animation->IsPlaying("die"));
  EXPECT_FLOAT_EQ((*animation)["die"]->time(), 0.51f);
  EXPECT_THAT(Calls(), ElementsAre("OnActivate @31"));  // the end fires once, then holds

  animation->wrapMode = Engine::WrapMode::Once;
  animation->Play("idle");
  Frames(31);
  EXPECT_FALSE(animation->isPlaying());

  animation->wrapMode = Engine::WrapMode::Default;
  animation->Play("idle");
  Frames(60);
  EXPECT_TRUE(animation->IsPlaying("idle"));
}

TEST_F(AnimationTest, ANegativeSpeedPlaysTheClipBackwardsFromItsEnd) {
  (*animation)["die"]->speed = -1.0f;
  animation->Play("die");
  EXPECT_FLOAT_EQ((*animation)["die"]->time(), 0.51f);
  Frames(15);
  EXPECT_NEAR((*animation)["die"]->time(), 0.51f - 15 / 60.0f, 1e-4);
  Frames(16);
  EXPECT_FALSE(animation->isPlaying());

  animation->wrapMode = Engine::WrapMode::ClampForever;
  animation->CrossFade("die", 0.1f);
  EXPECT_FLOAT_EQ((*animation)["die"]->time(), 0.51f);
  Frames(40);
  EXPECT_TRUE(animation->IsPlaying("die"));  // held at its first frame
  EXPECT_FLOAT_EQ((*animation)["die"]->time(), 0.0f);
}

TEST_F(AnimationTest, ABackwardRunFiresTheEventsItPassesOnceEvenWhenHeldAtItsStart) {
  animation->AddClip({"sink", 0.51f, false, {{"SkillPass1", 2, 0.26f, true}, {"OnActivate", 0, 0.0f, true}}});
  animation->wrapMode = Engine::WrapMode::ClampForever;
  (*animation)["sink"]->speed = -1.0f;
  animation->Play("sink");
  Frames(60);
  EXPECT_THAT(Calls(), ElementsAre("SkillPass1 2 @15", "OnActivate @31"));
  EXPECT_TRUE(animation->IsPlaying("sink"));
}

TEST_F(AnimationTest, BlendFadesOneClipInOrOutAndLeavesTheOthersPlaying) {
  animation->Play("idle");
  ASSERT_TRUE(animation->Blend("attack", 0.5f, 0.25f));
  Frames(30);
  EXPECT_TRUE(animation->IsPlaying("idle"));
  EXPECT_FLOAT_EQ((*animation)["idle"]->weight(), 1.0f);
  EXPECT_FLOAT_EQ((*animation)["attack"]->weight(), 0.5f);
  animation->Blend("attack", 0.0f, 0.1f);
  Frames(10);
  EXPECT_FALSE(animation->IsPlaying("attack"));
  EXPECT_TRUE(animation->IsPlaying("idle"));
  animation->Blend("die", 1.0f, 0.0f);  // at once
  EXPECT_FLOAT_EQ((*animation)["die"]->weight(), 1.0f);
  Engine::LogCapture log;
  EXPECT_FALSE(animation->Blend("fly"));
  EXPECT_TRUE(log.Contains("fly could not be played"));
}

TEST_F(AnimationTest, MissingClipOrReceiverIsReported) {
  Engine::LogCapture log;
  EXPECT_FALSE(animation->Play("fly"));
  EXPECT_TRUE(log.Contains("fly could not be played"));
  auto* bare = Engine::GameObject::Create("bare");
  auto* other = bare->AddComponent<Engine::Animation>();
  other->AddClip({"wave", 0.5f, false, {{"OnWave", 0, 0.1f, true}, {"OnQuiet", 0, 0.1f, false}}});
  other->Play("wave");
  Frames(10);
  EXPECT_TRUE(log.Contains("SendMessage OnWave has no receiver!"));
  EXPECT_FALSE(log.Contains("OnQuiet"));
}

TEST_F(AnimationTest, TemplateFieldsListClipsAndPlayTheDefaultAutomatically) {
  const Engine::Json fields = {
      {"clips", {{{"name", "run"}, {"length", 0.5}, {"loop", true}, {"events", {{{"function", "OnActivate"}, {"time", 0.11}}}}}}},
      {"clip", "run"},
      {"playAutomatically", true}};
  auto* unit = Engine::GameObject::Create("unit");
  unit->SetActive(false);
  unit->AddComponent<Relay>();
  auto* anim = unit->AddComponent<Engine::Animation>();
  Engine::Reflector reader(fields, nullptr);
  anim->Reflect(reader);
  ASSERT_FALSE(reader.failed()) << reader.error();
  unit->SetActive(true);
  Frames(10);
  EXPECT_TRUE(anim->IsPlaying("run"));
  EXPECT_THAT(Calls(), ElementsAre("OnActivate @7"));
}

TEST_F(AnimationTest, ClipsAddedBeforeAwakeAndCopiesKeepTheirClips) {
  auto* unit = Engine::GameObject::Create("unit");
  unit->SetActive(false);
  auto* anim = unit->AddComponent<Engine::Animation>();
  anim->AddClip({"run", 0.5f, true, {}});
  unit->SetActive(true);
  EXPECT_TRUE(anim->Play("run"));
  auto* copy = Engine::Object::Instantiate(unit)->GetComponent<Engine::Animation>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetClipCount(), 1);
  EXPECT_TRUE(copy->Play("run"));
}

// A model with one part below it: "Body/Arm", built leaning 10 degrees.
class PoseTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    arm = BuildArm(*model);
  }
  static Engine::Transform* BuildArm(Engine::GameObject& model) {
    auto* body = Engine::GameObject::Create("Body");
    body->transform()->SetParent(model.transform(), false);
    Engine::Transform* arm = Engine::GameObject::Create("Arm")->transform();
    arm->SetParent(body->transform(), false);
    arm->SetLocalPosition({0.5f, 1, 0});
    arm->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 10));
    return arm;
  }
  static Engine::AnimationCurve Curve(const std::string& path, Engine::CurveProperty property,
                                      std::vector<Engine::CurveKey> keys) {
    return {path, property, std::move(keys)};
  }
  static float AngleTo(Engine::Quaternion a, Engine::Vector3 euler) {
    return Engine::Quaternion::Angle(a, Engine::Quaternion::Euler(euler));
  }
  Engine::Transform* arm = nullptr;
};

TEST_F(PoseTest, CurvesMoveAPartAwayFromItsBuiltPoseAndLetItGoWhenTheClipEnds) {
  Engine::AnimationClip swing{"swing", 0.5f, false, {}};
  swing.curves = {Curve("Body/Arm", Engine::CurveProperty::Rotation, {{0, {0, 0, 0}}, {0.5f, {-90, 0, 0}}, {1, {0, 0, 0}}}),
                  Curve("Body/Arm", Engine::CurveProperty::Position, {{0, {0, 0, 0}}, {1, {0, 0.4f, 0}}}),
                  Curve("Body/Arm", Engine::CurveProperty::Scale, {{0, {1, 1, 1}}, {1, {2, 2, 2}}}),
                  Curve("Body/Nothing", Engine::CurveProperty::Rotation, {{0, {0, 45, 0}}}),
                  Curve("", Engine::CurveProperty::Position, {{0, {5, 5, 5}}})};
  animation->AddClip(swing);
  ASSERT_TRUE(animation->Play("swing"));
  Frames(15);  // half-way: the key of -90 degrees
  EXPECT_LT(AngleTo(arm->localRotation(), {0, 0, 10}) - 90, 0.5f);
  EXPECT_LT(Engine::Quaternion::Angle(arm->localRotation(),
                                      Engine::Quaternion::Euler(0, 0, 10) * Engine::Quaternion::Euler(-90, 0, 0)),
            0.5f);
  EXPECT_NEAR(arm->localPosition().y, 1.2f, 0.01f);  // eased: half-way in time is half-way there
  EXPECT_NEAR(arm->localScale().x, 1.5f, 0.01f);
  EXPECT_EQ(model->transform()->localPosition(), Engine::Vector3::zero());  // never the model itself
  Frames(20);  // the clip has ended
  EXPECT_FALSE(animation->IsPlaying("swing"));
  EXPECT_LT(AngleTo(arm->localRotation(), {0, 0, 10}), 0.01f);
  EXPECT_EQ(arm->localPosition(), Engine::Vector3(0.5f, 1, 0));
  EXPECT_EQ(arm->localScale(), Engine::Vector3::one());
}

// A clip replaced under its name while it plays moves the part its new curves name, not the old one.
TEST_F(PoseTest, AClipReplacedWhileItPlaysMovesThePartOfItsNewCurves) {
  Engine::AnimationClip wave{"wave", 1, true, {}};
  wave.curves = {Curve("Body/Arm", Engine::CurveProperty::Position, {{0, {0, 1, 0}}})};
  animation->AddClip(wave);
  animation->Play("wave");
  Frames(2);
  EXPECT_NEAR(arm->localPosition().y, 2, 1e-4f);
  wave.curves = {Curve("Body", Engine::CurveProperty::Position, {{0, {0, 1, 0}}})};
  animation->AddClip(wave);
  animation->Play("wave");
  Frames(2);
  EXPECT_EQ(arm->localPosition(), Engine::Vector3(0.5f, 1, 0));
  EXPECT_NEAR(arm->parent()->localPosition().y, 1, 1e-4f);
}

// Clips played again take up what was worked out for them before; a part first met since (the
// body, by the second clip) is moved by none of the first clip's curves.
TEST_F(PoseTest, AClipPlayedAgainMovesOnlyItsOwnParts) {
  Engine::AnimationClip reach{"reach", 1, true, {}}, duck{"duck", 1, true, {}};
  reach.curves = {Curve("Body/Arm", Engine::CurveProperty::Position, {{0, {0, 1, 0}}})};
  duck.curves = {Curve("Body", Engine::CurveProperty::Position, {{0, {0, -1, 0}}})};
  animation->AddClip(reach);
  animation->AddClip(duck);
  Engine::Transform* body = arm->parent();
  for (const char* clip : {"reach", "duck", "reach", "duck", "reach"}) {
    SCOPED_TRACE(clip);
    animation->Play(clip);
    Frames(3);
    const bool reaching = std::string(clip) == "reach";
    EXPECT_NEAR(arm->localPosition().y, reaching ? 2 : 1, 1e-4f);
    EXPECT_NEAR(body->localPosition().y, reaching ? 0 : -1, 1e-4f);
  }
}

// Two paths may name one part ("Body/Arm/" is "Body/Arm"): each takes its share of the pose, also
// when the one the part was last owed by moves nothing.
TEST_F(PoseTest, APartNamedByTwoPathsTakesThePoseOfEach) {
  Engine::AnimationClip lean{"lean", 1, true, {}};
  lean.curves = {Curve("Body/Arm", Engine::CurveProperty::Rotation, {{0, {40, 0, 0}}}),
                 Curve("Body/Arm/", Engine::CurveProperty::Rotation, {{0, {0, 0, 0}}})};
  animation->AddClip(lean);
  ASSERT_TRUE(animation->Play("lean"));
  Frames(3);
  EXPECT_LT(Engine::Quaternion::Angle(arm->localRotation(),
                                      Engine::Quaternion::Euler(0, 0, 10) * Engine::Quaternion::Euler(40, 0, 0)),
            0.5f);
}

TEST_F(PoseTest, CrossFadedClipsShareThePartAndAHeldFallKeepsItsEnd) {
  Engine::AnimationClip up{"up", 1, true, {}}, down{"down", 1, true, {}}, fall{"fall", 0.5f, false, {}};
  up.curves = {Curve("Body/Arm", Engine::CurveProperty::Position, {{0, {0, 1, 0}}})};
  down.curves = {Curve("Body/Arm", Engine::CurveProperty::Position, {{0, {0, -1, 0}}})};
  fall.curves = {Curve("Body/Arm", Engine::CurveProperty::Rotation, {{0, {0, 0, 0}}, {1, {90, 0, 0}}})};
  fall.wrapMode = Engine::WrapMode::ClampForever;
  for (const auto& clip : {up, down, fall}) animation->AddClip(clip);
  animation->Play("up");
  Frames(2);
  EXPECT_NEAR(arm->localPosition().y, 2, 1e-4f);
  animation->CrossFade("down", 1);
  Frames(30);  // half-way through the fade: the two offsets cancel out
  EXPECT_NEAR(arm->localPosition().y, 1, 0.05f);
  animation->Play("fall");
  Frames(60);
  EXPECT_TRUE(animation->IsPlaying("fall"));
  EXPECT_NEAR(arm->localPosition().y, 1, 1e-4f);
  EXPECT_LT(Engine::Quaternion::Angle(arm->localRotation(),
                                      Engine::Quaternion::Euler(0, 0, 10) * Engine::Quaternion::Euler(90, 0, 0)),
            0.5f);
}

// A clip held at its end turns its part the same way every frame: a turn given by other code in
// between is undone at the next frame, to exactly the held pose.
TEST_F(PoseTest, AHeldClipTurnsItsPartBackWhenSomethingElseTurnedIt) {
  Engine::AnimationClip fall{"fall", 0.5f, false, {}};
  fall.curves = {Curve("Body/Arm", Engine::CurveProperty::Rotation, {{0, {0, 0, 0}}, {1, {90, 0, 0}}})};
  fall.wrapMode = Engine::WrapMode::ClampForever;
  animation->AddClip(fall);
  animation->Play("fall");
  Frames(60);
  const Engine::Quaternion held = arm->localRotation();
  arm->SetLocalRotation(Engine::Quaternion::Euler(0, 45, 0));
  Frames(1);
  const Engine::Quaternion now = arm->localRotation();
  EXPECT_EQ(now.x, held.x);
  EXPECT_EQ(now.y, held.y);
  EXPECT_EQ(now.z, held.z);
  EXPECT_EQ(now.w, held.w);
}

TEST_F(PoseTest, SharedMotionsComeFromTheResourcesScaledByTheClip) {
  const std::string saved = Engine::Application::contentPath();
  TestSupport::TempFolder content("bm-motion");
  std::filesystem::create_directories(content.path() / "resources" / "Motions");
  std::ofstream(content.path() / "resources" / "Motions" / "Lift.json")
      << R"({"curves": [{"path": "Body/Arm", "property": "position", "keys": [{"t": 0, "v": [0, 1, 0]}]}]})";
  std::ofstream(content.path() / "resources" / "Motions" / "Broken.json") << R"({"curves": [{"keys": 3}]})";
  Engine::Application::SetContentPath(content.path().string());
  Engine::MotionLibrary::Clear();
  std::string errors;
  const int listener = Engine::Debug::AddListener([&](Engine::LogLevel, std::string_view message) {
    errors += std::string(message) + "\n";
  });
  Engine::AnimationClip lift{"lift", 1, true, {}}, broken{"broken", 1, true, {}};
  lift.motion = "Motions/Lift";
  lift.motionScale = 0.5f;
  broken.motion = "Motions/Broken";
  animation->AddClip(lift);
  animation->AddClip(broken);
  animation->Play("lift");
  Frames(2);
  EXPECT_NEAR(arm->localPosition().y, 1.5f, 1e-4f);
  animation->Play("broken");
  Frames(2);
  EXPECT_NEAR(arm->localPosition().y, 1, 1e-4f);
  EXPECT_NE(errors.find("motion Motions/Broken is broken"), std::string::npos) << errors;
  Engine::Debug::RemoveListener(listener);
  Engine::MotionLibrary::Clear();
  Engine::Application::SetContentPath(saved);
}

// Two models alike, driven alike: one looked at every frame, the other only now and then. The pose
// is owed between frames, so the one looked at late takes it only then; it must be where the one
// posed every frame is, to the bit, through clips that start, fade, end and hand their parts back.
class LatePoseTest : public PoseTest {
 protected:
  void SetUp() override {
    PoseTest::SetUp();
    hand = BuildHand(*arm);
    other = Engine::GameObject::Create("Graphics");
    otherArm = BuildArm(*other);
    otherHand = BuildHand(*otherArm);
    otherAnimation = other->AddComponent<Engine::Animation>();
    Engine::AnimationClip wave{"wave", 0.7f, true, {}}, lift{"lift", 0.4f, false, {}}, still{"still", 1, true, {}};
    wave.curves = {Curve("Body/Arm", Engine::CurveProperty::Rotation, {{0, {0, 0, 0}}, {0.5f, {-60, 20, 0}}, {1, {0, 0, 0}}}),
                   Curve("Body/Arm/Hand", Engine::CurveProperty::Position, {{0, {0, 0, 0}}, {1, {0.3f, 0, 0}}})};
    lift.curves = {Curve("Body/Arm", Engine::CurveProperty::Position, {{0, {0, 0, 0}}, {1, {0, 0.5f, 0}}}),
                   Curve("Body/Arm", Engine::CurveProperty::Scale, {{0, {1, 1, 1}}, {1, {1.2f, 1.2f, 1.2f}}})};
    // Moves nothing: its part stays where it was, or goes back to rest once.
    still.curves = {Curve("Body/Arm", Engine::CurveProperty::Rotation, {{0, {0, 0, 0}}})};
    for (Engine::Animation* each : {animation, otherAnimation})
      for (const auto& clip : {wave, lift, still}) each->AddClip(clip);
  }
  static Engine::Transform* BuildHand(Engine::Transform& arm) {
    Engine::Transform* hand = Engine::GameObject::Create("Hand")->transform();
    hand->SetParent(&arm, false);
    hand->SetLocalPosition({0, 0.7f, 0});
    return hand;
  }
  // Plays the same on both models, then runs frames, reading the first model's hand every frame.
  void Both(void (*play)(Engine::Animation&), int frames) {
    play(*animation);
    play(*otherAnimation);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      hand->position();
    }
  }
  void ExpectSame() {
    EXPECT_TRUE(Engine::SameBits(otherHand->position(), hand->position()));  // worked out from the owed pose
    EXPECT_TRUE(Engine::SameBits(otherArm->localRotation(), arm->localRotation()));
    EXPECT_TRUE(Engine::SameBits(otherArm->localPosition(), arm->localPosition()));
    EXPECT_TRUE(Engine::SameBits(otherArm->localScale(), arm->localScale()));
    EXPECT_TRUE(Engine::SameBits(otherHand->localPosition(), hand->localPosition()));
  }
  // The world position walked up from the local values, with nothing kept on the way.
  static Engine::Vector3 FreshPosition(const Engine::Transform& part) {
    Engine::Vector3 point = part.localPosition();
    for (const Engine::Transform* at = part.parent(); at; at = at->parent())
      point = at->localRotation() * Engine::Vector3::Scale(at->localScale(), point) + at->localPosition();
    return point;
  }
  Engine::Transform* hand = nullptr;
  Engine::GameObject* other = nullptr;
  Engine::Transform *otherArm = nullptr, *otherHand = nullptr;
  Engine::Animation* otherAnimation = nullptr;
};

TEST_F(LatePoseTest, APartLookedAtLateIsWhereAPartPosedEveryFrameIs) {
  const struct {
    const char* what;
    void (*play)(Engine::Animation&);
    int frames;
  } steps[] = {
      {"a loop plays", [](Engine::Animation& a) { a.Play("wave"); }, 23},
      {"a fade to a one-shot", [](Engine::Animation& a) { a.CrossFade("lift", 0.2f); }, 9},
      {"the one-shot has ended, its parts back at rest", [](Engine::Animation&) {}, 40},
      {"a clip that moves nothing", [](Engine::Animation& a) { a.Play("still"); }, 7},
      {"the loop again, then stopped", [](Engine::Animation& a) { a.Play("wave"); }, 11},
      {"stopped", [](Engine::Animation& a) { a.Stop(); }, 5},
      {"the one-shot after standing still", [](Engine::Animation& a) { a.Play("lift"); }, 8},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    Both(step.play, step.frames);
    ExpectSame();
  }
}

TEST_F(LatePoseTest, AWriteBetweenFramesComesAfterThePoseItWasOwed) {
  Both([](Engine::Animation& a) { a.Play("wave"); }, 20);
  const Engine::Quaternion turned = Engine::Quaternion::Euler(0, 45, 0);
  otherArm->SetLocalRotation(turned);  // nothing read it since the last frame
  arm->SetLocalRotation(turned);
  ExpectSame();
  EXPECT_TRUE(Engine::SameBits(otherArm->localRotation(), turned.normalized()));
  Both([](Engine::Animation&) {}, 3);
  ExpectSame();
}

TEST_F(LatePoseTest, AModelThatStopsAnimatingOrLosesItsAnimationKeepsThePoseItWasOwed) {
  Both([](Engine::Animation& a) { a.Play("wave"); }, 17);
  animation->SetEnabled(false);
  otherAnimation->SetEnabled(false);
  Frames(5);
  ExpectSame();
  animation->SetEnabled(true);
  otherAnimation->SetEnabled(true);
  Both([](Engine::Animation&) {}, 4);
  Engine::Object::DestroyImmediate(animation);
  Engine::Object::DestroyImmediate(otherAnimation);
  ExpectSame();
  EXPECT_FALSE(otherArm->owesPose());
}

// A frame's pose is that of the clips as the frame left them: what other code starts, fades, stops
// or winds on after the frame shows from the next one, on the model looked at late as well.
TEST_F(LatePoseTest, ClipsChangedBetweenFramesShowFromTheNextFrame) {
  const struct {
    const char* what;
    void (*change)(Engine::Animation&);
  } changes[] = {
      {"a fade to a one-shot", [](Engine::Animation& a) { a.CrossFade("lift", 0.2f); }},
      {"the loop played again", [](Engine::Animation& a) { a.Play("wave"); }},
      {"the loop wound on", [](Engine::Animation& a) { a.GetState("wave")->SetNormalizedTime(0.8f); }},
      {"the loop sped up", [](Engine::Animation& a) { a.GetState("wave")->speed = 3; }},
      {"stopped", [](Engine::Animation& a) { a.Stop(); }},
  };
  Both([](Engine::Animation& a) { a.Play("wave"); }, 6);
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    Frames(3);  // neither model read: both owe the third frame's pose
    hand->position();
    change.change(*animation);
    change.change(*otherAnimation);
    ExpectSame();
    Both([](Engine::Animation&) {}, 2);
    ExpectSame();
  }
}

// A pose taken that leaves a part as it was moves nothing: what was worked out below it (a world
// position, a renderer's box keyed on the move stamp) holds. Anything else that moves the part or
// one above it must show below it, whatever is read there first: on one model the hand's position,
// on the other its move stamp. Both hands must be where a fresh walk up their model puts them.
TEST_F(LatePoseTest, APoseThatChangesNothingLeavesTheStampAndAnyOtherMoveShows) {
  Engine::AnimationClip lean{"lean", 1, true, {}};
  lean.curves = {Curve("Body/Arm", Engine::CurveProperty::Rotation, {{0, {40, 0, 0}}})};
  animation->AddClip(lean);
  otherAnimation->AddClip(lean);
  using Apply = void (*)(Engine::Animation&, Engine::Transform& model, Engine::Transform& body, Engine::Transform& arm);
  const struct {
    const char* what;
    Apply apply;
    bool moves;
  } steps[] = {
      {"a held lean poses the arm", [](Engine::Animation& a, auto&, auto&, auto&) { a.Play("lean"); }, true},
      {"the same lean again", [](Engine::Animation&, auto&, auto&, auto&) {}, false},
      {"and again", [](Engine::Animation&, auto&, auto&, auto&) {}, false},
      {"the model moved under the same lean",
       [](Engine::Animation&, Engine::Transform& m, auto&, auto&) { m.SetPosition({1, 0, 2}); }, true},
      {"the body turned by other code",
       [](Engine::Animation&, auto&, Engine::Transform& b, auto&) { b.SetLocalRotation(Engine::Quaternion::Euler(0, 30, 0)); },
       true},
      {"the lean after the body turned", [](Engine::Animation&, auto&, auto&, auto&) {}, false},
      {"the arm turned by other code, then leant again",
       [](Engine::Animation&, auto&, auto&, Engine::Transform& arm) { arm.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 80)); },
       true},
      {"a swing that moves every frame", [](Engine::Animation& a, auto&, auto&, auto&) { a.Play("wave"); }, true},
      {"still swinging", [](Engine::Animation&, auto&, auto&, auto&) {}, true},
      {"stopped: back at rest", [](Engine::Animation& a, auto&, auto&, auto&) { a.Stop(); }, true},
      {"at rest", [](Engine::Animation&, auto&, auto&, auto&) {}, false},
  };
  Frames(1);
  uint32_t handStamp = hand->moveStamp(), otherStamp = otherHand->moveStamp();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.apply(*animation, *model->transform(), *arm->parent(), *arm);
    step.apply(*otherAnimation, *other->transform(), *otherArm->parent(), *otherArm);
    Frames(1);
    const Engine::Vector3 handAt = hand->position();  // nothing has taken either arm's pose yet
    const uint32_t otherNow = otherHand->moveStamp();
    const uint32_t handNow = hand->moveStamp();
    const Engine::Vector3 otherAt = otherHand->position();
    EXPECT_EQ(handNow != handStamp, step.moves);
    EXPECT_EQ(otherNow != otherStamp, step.moves);
    EXPECT_TRUE(Engine::SameBits(handAt, FreshPosition(*hand)));
    EXPECT_TRUE(Engine::SameBits(otherAt, FreshPosition(*otherHand)));
    EXPECT_TRUE(Engine::SameBits(handAt, otherAt));
    handStamp = handNow;
    otherStamp = otherNow;
  }
}

// What is hung under a part still owed its pose (a weapon taken up between two frames) is placed by
// that pose, the first time it is read.
TEST_F(LatePoseTest, AnObjectHungUnderAnOwedPartIsPlacedByItsPose) {
  animation->Play("wave");
  Frames(5);  // nothing read: the arm owes this frame's turn
  Engine::Transform* sword = Engine::GameObject::Create("Sword")->transform();
  sword->SetParent(arm, false);
  sword->SetLocalPosition({0, 1, 0});
  const Engine::Vector3 at = sword->position();
  EXPECT_TRUE(Engine::SameBits(at, FreshPosition(*sword)));
}

class AnimatorTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    const Engine::Json fields = {
        {"clips", {{{"name", "open"}, {"length", 0.5}}, {{"name", "spin"}, {"length", 1}, {"loop", true}}}},
        {"parameters", {{{"name", "opened"}, {"type", "Bool"}}, {{"name", "Hit"}, {"type", "Trigger"}},
                        {{"name", "speed"}, {"type", "Float"}}}},
        {"states", {{{"name", "Closed"}}, {{"name", "Opening"}, {"clip", "open"}}, {{"name", "Spinning"}, {"clip", "spin"}},
                    {{"name", "Shaking"}}}},
        {"transitions",
         {{{"from", "Closed"}, {"to", "Opening"}, {"conditions", {{{"parameter", "opened"}, {"mode", "If"}}}}},
          {{"from", "Opening"}, {"to", "Spinning"}, {"hasExitTime", true}, {"exitTime", 1.0}},
          {{"from", "Spinning"}, {"to", "Closed"}, {"hasExitTime", true}, {"exitTime", 1.5},
           {"conditions", {{{"parameter", "speed"}, {"mode", "Less"}, {"threshold", 0.5}}}}},
          {{"from", "Any"}, {"to", "Shaking"}, {"conditions", {{{"parameter", "Hit"}, {"mode", "If"}}}}}}},
        {"defaultState", "Closed"}};
    auto* door = Engine::GameObject::Create("door");
    door->SetActive(false);
    animator = door->AddComponent<Engine::Animator>();
    Engine::Reflector reader(fields, nullptr);
    animator->Reflect(reader);
    EXPECT_FALSE(reader.failed()) << reader.error();
    door->SetActive(true);
  }
  Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowParametersExitTimesAndTriggers) {
  animator->SetFloat("speed", 1.0f);
  Frames(3);
  EXPECT_EQ(animator->currentStateName(), "Closed");
  animator->SetBool("opened", true);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Opening");
  Frames(29);
  EXPECT_EQ(animator->currentStateName(), "Opening");
  Frames(1);  // the clip has played whole
  EXPECT_EQ(animator->currentStateName(), "Spinning");
  animator->SetTrigger("Hit");
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Shaking");
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "Shaking");  // the trigger was used up
  EXPECT_FALSE(animator->GetBool("Hit"));
  animator->SetBool("opened", false);
  animator->Play("Spinning");
  animator->SetFloat("speed", 0.2f);
  Frames(80);  // the looping clip counts its passes: 1.5 of them first
  EXPECT_EQ(animator->currentStateName(), "Spinning");
  EXPECT_GT(animator->currentNormalizedTime(), 1.0f);
  Frames(20);
  EXPECT_EQ(animator->currentStateName(), "Closed");
}

TEST_F(AnimatorTest, UnknownNamesAreReportedAndChangeNothing) {
  Engine::LogCapture log;
  animator->SetBool("flying", true);
  animator->SetTrigger("opened");  // a bool, not a trigger
  EXPECT_FALSE(animator->Play("Flying"));
  EXPECT_TRUE(log.Contains("'flying' does not exist"));
  EXPECT_TRUE(log.Contains("'opened' does not exist with that type"));
  EXPECT_EQ(animator->currentStateName(), "Closed");
}

}  // namespace
