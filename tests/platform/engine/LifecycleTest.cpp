/*
 * Pins down the order in which the loop calls behaviours and subsystems, and how frames, fixed
 * steps and scaled time relate. Components and hooks write to one shared list, which the tests
 * compare whole, so an extra call fails as surely as a missing one. Time is simulated except in
 * the windowed test, which really sleeps.
 */
#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public EngineFixture {};

TEST_F(LifecycleTest, CallsComeInTheEngineOrder) {
  auto* unit = Engine::GameObject::Create("unit");
  auto* recorder = unit->AddComponent<Recorder>();
  recorder->noteUpdates = true;
  // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first frame.
  EXPECT_THAT(Calls(), ElementsAre("unit:Awake", "unit:OnEnable"));

  Frames(1);
  unit->SetActive(false);
  // The unit is already off, so the destroy adds OnDestroy but no second OnDisable, and the second
  // frame brings no Update.
  Engine::Object::Destroy(unit);
  Frames(1);
  EXPECT_THAT(Calls(), ElementsAre("unit:Awake", "unit:OnEnable", "unit:Start", "unit:Update", "unit:LateUpdate",
                                   "unit:OnDisable", "unit:OnDestroy"));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButWaitsForItsStart) {
  auto* unit = Engine::GameObject::Create("unit");
  Engine::Ref<Recorder> recorder;
  {
    // Without the batch, AddComponent would call Awake and OnEnable before it returned, too early
    // for SetEnabled(false) to hold anything back.
    Engine::ActivationBatch batch;
    recorder = unit->AddComponent<Recorder>();
    recorder->SetEnabled(false);
  }
  Engine::World::instance().RefreshActivation(unit);
  Frames(2);
  // Awake depends on the object being active, not on the behaviour being enabled; OnEnable and
  // Start need both.
  EXPECT_THAT(Calls(), ElementsAre("unit:Awake"));
  EXPECT_EQ(recorder->updates, 0);

  recorder->SetEnabled(true);
  Frames(1);
  EXPECT_THAT(Calls(), ElementsAre("unit:Awake", "unit:OnEnable", "unit:Start"));
  // The first Update comes in the same frame as Start.
  EXPECT_EQ(recorder->updates, 1);
}

TEST_F(LifecycleTest, InactiveParentHoldsBackAwakeOfChildren) {
  auto* parent = Engine::GameObject::Create("parent");
  // Must come before the recorder is added, or the child would be active and awake at once.
  parent->SetActive(false);
  auto* child = Engine::GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>();
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_THAT(Calls(), ElementsAre("child:Awake", "child:OnEnable"));
  parent->SetActive(false);
  EXPECT_THAT(Calls(), ElementsAre("child:Awake", "child:OnEnable", "child:OnDisable"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    int fixedSteps;
  };
  // 60 frames of 1/60 s are one second: 50 steps of 0.02 s at scale 1, none while paused.
  for (const Case& c : {Case{1.0f, 60, 50}, Case{0.5f, 60, 25}, Case{0.0f, 60, 0}, Case{2.0f, 30, 50}}) {
    Engine::EngineLoop::ResetAll();
    Engine::Time::SetTimeScale(c.timeScale);
    auto* recorder = Engine::GameObject::Create("unit")->AddComponent<Recorder>();
    // What counts is frames times scale: 60 at 0.5 make half a second and 25 steps, while 30 at 2
    // make a full second and 50.
    Frames(c.frames);
    EXPECT_EQ(recorder->fixedUpdates, c.fixedSteps) << "time scale " << c.timeScale;
    // Update follows frames and not scaled time, so it runs even at scale 0.
    EXPECT_EQ(recorder->updates, c.frames);
  }
}

TEST_F(LifecycleTest, TimeCountsFramesAndScaledAgainstRealTime) {
  Engine::Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(Engine::Time::frameCount(), 30);
  EXPECT_FLOAT_EQ(Engine::Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Engine::Time::unscaledTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(Engine::Time::realtimeSinceStartup(), 0.5f, 1e-4f);
  Engine::Time::SetTimeScale(1.0f);
  Frames(30);
  // The paused frames added nothing, so scaled time holds just the last 30 frames: 30 / 60 = 0.5
  // s.
  EXPECT_NEAR(Engine::Time::time(), 0.5f, 1e-4f);
}

// A windowed loop sleeps out the rest of each frame, so no frame is shorter than the target
// rate's, the default rate included; the sleep only ever lengthens a frame, so this holds on any
// machine.
TEST_F(LifecycleTest, WindowedFramesKeepToTheTargetRate) {
  for (const int rate : {-1, 30}) {
    Engine::Time::SetTargetFrameRate(rate);
    // A rate of -1 stands for the default rate.
    const int expected = rate > 0 ? rate : Engine::EngineLoop::kDefaultFrameRate;
    {
      Engine::EngineLoop windowed(false);
      // Left out of the check, because no earlier frame's sleep lies behind its delta.
      windowed.RunFrame();
      for (int frame = 1; frame < 6; ++frame) {
        windowed.RunFrame();
        EXPECT_GE(Engine::Time::unscaledDeltaTime(), 1.0f / expected - 1e-4f) << "rate " << rate << ", frame " << frame;
      }
    }
    // Comes after the inner scope, so the windowed loop is gone before the global state is reset.
    Engine::EngineLoop::ResetAll();
  }
  Engine::Time::SetTargetFrameRate(-1);
}

class HookRecorder : public Engine::Subsystem {
 public:
  const char* name() const override { return "hooks"; }
  void OnStartup() override { Calls().push_back("hooks:Startup"); }
  void OnFrameBegin() override { Calls().push_back("hooks:FrameBegin"); }
  void OnFixedStep() override { Calls().push_back("hooks:FixedStep"); }
  void OnAfterFixedStep() override { Calls().push_back("hooks:AfterFixedStep"); }
  void OnRender() override { Calls().push_back("hooks:Render"); }
  void OnFrameEnd() override { Calls().push_back("hooks:FrameEnd"); }
  void OnShutdown() override { Calls().push_back("hooks:Shutdown"); }
};

// Recorder only counts its fixed steps; this one notes them, so that they can be placed between
// the subsystem hooks.
class FixedNoter : public Engine::Behaviour {
 public:
  void FixedUpdate() override { Calls().push_back("unit:FixedUpdate"); }
  void Update() override { Calls().push_back("unit:Update"); }
};

TEST_F(LifecycleTest, SubsystemHooksFrameTheBehaviourCalls) {
  loop_->AddSubsystem(std::make_unique<HookRecorder>());
  Engine::GameObject::Create("unit")->AddComponent<FixedNoter>();
  // 0.02 s is one whole fixed step. A frame of 1/60 s, about 0.0167 s, would fall short of it and
  // the fixed hooks would be missing from the list.
  loop_->RunFrame(0.02);
  // Called here and not left to TearDown, so that the shutdown note is in the list when it is
  // checked.
  loop_->Shutdown();
  EXPECT_THAT(Calls(), ElementsAre("hooks:Startup", "hooks:FrameBegin", "hooks:FixedStep", "unit:FixedUpdate",
                                   "hooks:AfterFixedStep", "unit:Update", "hooks:Render", "hooks:FrameEnd",
                                   "hooks:Shutdown"));
}

class UpdateOnly : public Engine::Behaviour {
 public:
  void Update() override { Calls().push_back(name() + ":Update"); }
};

class LateUpdateOnly : public Engine::Behaviour {
 public:
  void LateUpdate() override { Calls().push_back(name() + ":LateUpdate"); }
};

// A pass calls the behaviours whose type has it, in the order they were switched on: one
// switched off and on again comes last in each of its passes, and one switched off is left out.
TEST_F(LifecycleTest, EachPassCallsItsBehavioursInTheOrderTheyWereSwitchedOn) {
  auto& registry = Engine::ComponentRegistry::instance();
  registry.Register<UpdateOnly>("UpdateOnly");
  registry.Register<LateUpdateOnly>("LateUpdateOnly");
  auto* a = Engine::GameObject::Create("a")->AddComponent<UpdateOnly>();
  auto* b = Engine::GameObject::Create("b")->AddComponent<LateUpdateOnly>();
  auto* c = Engine::GameObject::Create("c")->AddComponent<Recorder>();
  c->noteUpdates = true;
  // Gets Start out of the way, so that clearing the list leaves the passes alone to be compared.
  Frames(1);
  Calls().clear();
  // Off and on again puts a behind c, so the next frame gives c:Update before a:Update. b is off
  // for that frame and, once back on, comes after c in LateUpdate.
  a->SetEnabled(false);
  a->SetEnabled(true);
  b->SetEnabled(false);
  Frames(1);
  b->SetEnabled(true);
  Frames(1);
  EXPECT_THAT(Calls(), ElementsAre("c:Update", "a:Update", "c:LateUpdate", "c:Update", "a:Update", "c:LateUpdate",
                                   "b:LateUpdate"));
}

class ThrowsInUpdate : public Engine::Behaviour {
 public:
  void Update() override { throw std::runtime_error("broken unit"); }
};

TEST_F(LifecycleTest, FailingCallbackIsLoggedAndTheFrameGoesOn) {
  Engine::GameObject::Create("bad")->AddComponent<ThrowsInUpdate>();
  auto* good = Engine::GameObject::Create("good")->AddComponent<Recorder>();
  Engine::LogCapture log;
  Frames(2);
  // One message for each frame: a behaviour that throws is not switched off and is called again.
  EXPECT_EQ(log.Count("Update failed: broken unit"), 2);
  // The good unit was switched on after the bad one, so its updates show that the pass went on
  // past the exception.
  EXPECT_EQ(good->updates, 2);
}

}  // namespace
}  // namespace EngineTest
