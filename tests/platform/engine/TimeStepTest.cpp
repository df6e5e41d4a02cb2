#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "EngineTestSupport.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"

namespace EngineTest {
namespace {

// Each frame's scaled step, and how many fixed steps ran before it.
class StepNoter : public Engine::Behaviour {
 public:
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override { steps.push_back(Engine::Time::deltaTime()); }
  std::vector<float> steps;
  int fixedSteps = 0;
};

class Draws : public Engine::Subsystem {
 public:
  const char* name() const override { return "draws"; }
  void OnFrameBegin() override { ++begun; }
  void OnRender() override { ++drawn; }
  int begun = 0, drawn = 0;
};

class TimeStepTest : public EngineFixture {
 protected:
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    Engine::Time::SetFixedDeltaTime(0.02f);
    EngineFixture::TearDown();
  }
  static double Sum(const std::vector<float>& steps) {
    double sum = 0;
    for (const float step : steps) sum += step;
    return sum;
  }
};

// A frame shown at a high time scale runs as many frames as its game time needs, each no longer
// than a fifth of a second, and draws the last; the game time and the fixed steps are all there.
TEST_F(TimeStepTest, AHighTimeScaleRunsShortFramesAndDrawsTheLast) {
  struct Case {
    float timeScale;
    int frames;  // per frame shown of 1/60 s
  };
  for (const Case& c : {Case{1, 1}, Case{10, 1}, Case{100, 9}, Case{1000, 84}}) {
    Engine::EngineLoop::ResetAll();
    loop_ = std::make_unique<Engine::EngineLoop>(true);
    auto draws = std::make_unique<Draws>();
    Draws* counted = draws.get();
    loop_->AddSubsystem(std::move(draws));
    Engine::Time::SetTimeScale(c.timeScale);
    auto* noter = Engine::GameObject::Create("unit")->AddComponent<StepNoter>();
    for (int shown = 0; shown < 6; ++shown) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
    const double gameSeconds = 6 * c.timeScale / 60.0;
    EXPECT_EQ(noter->steps.size(), static_cast<size_t>(6 * c.frames)) << "time scale " << c.timeScale;
    EXPECT_EQ(counted->begun, 6 * c.frames);
    EXPECT_EQ(counted->drawn, 6);
    for (const float step : noter->steps) EXPECT_LE(step, Engine::Time::kMaxGameSecondsPerFrame);
    EXPECT_NEAR(Sum(noter->steps), gameSeconds, 1e-3 * gameSeconds);
    EXPECT_NEAR(noter->fixedSteps, gameSeconds / 0.02, 1.0);
    EXPECT_NEAR(Engine::Time::realtimeAsDouble(), 0.1, 1e-9);
    EXPECT_EQ(loop_->droppedGameSeconds(), 0);
  }
}

// No time scale makes a frame endless: beyond what a frame shown may run, game time is dropped,
// the frame ends, and the log says how much went.
TEST_F(TimeStepTest, AnEndlessTimeScalePlaysAtTheCappedRateAndSaysSo) {
  Engine::LogCapture log;
  for (const float scale : {1e30f, std::numeric_limits<float>::infinity()}) {
    Engine::Time::SetTimeScale(scale);
    const double before = Engine::Time::timeAsDouble();
    loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
    EXPECT_NEAR(Engine::Time::timeAsDouble() - before,
                Engine::EngineLoop::kMaxFramesPerShownFrame * Engine::Time::kMaxGameSecondsPerFrame, 1e-3);
  }
  EXPECT_GT(loop_->droppedGameSeconds(), 1e27);
  EXPECT_EQ(log.Count("Running behind"), 2);

  Engine::Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
}

// Fixed steps too short to keep up with the frame: the cap runs its number, drops the rest of the
// backlog instead of carrying it into the next frame, and counts what it dropped.
TEST_F(TimeStepTest, TheCatchUpCapDropsTheBacklogOfFixedSteps) {
  Engine::Time::SetFixedDeltaTime(0.0005f);  // 33 steps due in a frame of 1/60 s
  auto* noter = Engine::GameObject::Create("unit")->AddComponent<StepNoter>();
  Engine::LogCapture log;
  for (int frame = 0; frame < 4; ++frame) {
    const int before = noter->fixedSteps;
    loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
    EXPECT_EQ(noter->fixedSteps - before, Engine::EngineLoop::kMaxFixedStepsPerFrame) << "frame " << frame;
    EXPECT_LT(Engine::Time::timeAsDouble() - Engine::Time::fixedTimeAsDouble(), 0.0005 + 1e-6);
  }
  EXPECT_NEAR(loop_->droppedFixedSteps(), 4 * (33 - Engine::EngineLoop::kMaxFixedStepsPerFrame), 4);
  EXPECT_GE(log.Count("fixed steps past the cap of 16 a frame"), 2);
}

}  // namespace
}  // namespace EngineTest
