/*
 * Checks calls made by method name after a delay: they wait on scaled time, repeat until cancelled
 * and end with their object. The results are read by counting the Ping notes of an object that
 * must be named "unit".
 */
#include <gmock/gmock.h>

#include "EngineTestSupport.h"

namespace EngineTest {
namespace {

class InvokeTest : public EngineFixture {
 protected:
  int Pings() const { return static_cast<int>(std::count(Calls().begin(), Calls().end(), "unit:Ping")); }
};

TEST_F(InvokeTest, DelayedCallsRunOnScaledTime) {
  struct Case {
    float timeScale;
    int frames;
    int pings;
  };
  // Invoke after 0.5 s, and every 0.25 s from 0.25 s on.
  for (const Case& c : {Case{1.0f, 29, 0}, Case{1.0f, 31, 1}, Case{0.0f, 120, 0}, Case{2.0f, 16, 1}}) {
    // Each case reuses the name "unit", so pings left from the case before would be counted
    // without this.
    Engine::EngineLoop::ResetAll();
    Calls().clear();
    Engine::Time::SetTimeScale(c.timeScale);
    auto* unit = Engine::GameObject::Create("unit")->AddComponent<Recorder>();
    unit->Invoke("Ping", 0.5f);
    EXPECT_TRUE(unit->IsInvoking("Ping"));
    // The call is due at 0.5 s: 29 frames reach 0.483 s, 31 reach 0.517 s, and 16 at scale 2 reach
    // 0.533 s.
    Frames(c.frames);
    EXPECT_EQ(Pings(), c.pings) << "scale " << c.timeScale << ", " << c.frames << " frames";
  }
}

TEST_F(InvokeTest, RepeatingCallsUntilCancelled) {
  auto* unit = Engine::GameObject::Create("unit")->AddComponent<Recorder>();
  unit->InvokeRepeating("Ping", 0.25f, 0.25f);
  Frames(61);  // just past 1 s: at 0.25, 0.5, 0.75, 1.0
  EXPECT_EQ(Pings(), 4);
  EXPECT_TRUE(unit->IsInvoking());
  unit->CancelInvoke("Ping");
  EXPECT_FALSE(unit->IsInvoking());
  Frames(60);
  EXPECT_EQ(Pings(), 4);
}

TEST_F(InvokeTest, CancelAllAndUnknownMethod) {
  auto* unit = Engine::GameObject::Create("unit")->AddComponent<Recorder>();
  unit->Invoke("Ping", 0.1f);
  unit->InvokeRepeating("Ping", 0.1f, 1.0f);
  unit->CancelInvoke();
  Frames(30);
  EXPECT_EQ(Pings(), 0);

  Engine::LogCapture log;
  unit->Invoke("Missing", 0.1f);
  EXPECT_TRUE(log.Contains("Trying to Invoke method: Recorder.Missing couldn't be called."));
  // An unknown name fails at the Invoke itself and leaves nothing pending.
  EXPECT_FALSE(unit->IsInvoking());
}

TEST_F(InvokeTest, CallsEndWithTheirObject) {
  auto* unit = Engine::GameObject::Create("unit")->AddComponent<Recorder>();
  // With no delay the first ping falls in the first frame; the next would be due 0.1 s, or six
  // frames, later.
  unit->InvokeRepeating("Ping", 0.0f, 0.1f);
  Frames(1);
  Engine::Object::Destroy(unit->gameObject());
  Frames(60);
  EXPECT_EQ(Pings(), 1);
}

}  // namespace
}  // namespace EngineTest
