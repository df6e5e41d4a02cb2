#include <functional>

#include <gtest/gtest.h>

#include "GraphTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/graph/GraphActionRegistry.h"
#include "platform/graph/GraphState.h"

namespace GraphTest {
namespace {

// A graph with nothing to do leaves the frame passes; whatever gives it something to do must
// reach it in the same frame as when it was called every frame.

std::vector<int>& Ticks() {
  static std::vector<int> ticks;
  return ticks;
}

void RegisterWakeActions() {
  auto& actions = Engine::GraphActionRegistry::instance();
  // Runs every frame: the frame of its first update shows when the graph took up its new state.
  actions.Register("Tick", {{}, [](Engine::GraphAction&) { Ticks().push_back(Engine::Time::frameCount()); }, {}});
  // Waits, without a frame call of its own, for code outside the graph to finish it.
  actions.Register("Hold", {{}, {}, {}});
}

// Calm has nothing to do; Go or a finished Hold leads to Busy, whose Tick runs every frame.
const char* kWakeGraph = R"({
  "start": "Calm",
  "events": ["Go"],
  "variables": [{"name": "alarm", "type": "int", "value": 0}],
  "states": [
    {"name": "Calm", "transitions": [{"event": "Go", "to": "Busy"}]},
    {"name": "Holding", "actions": [{"type": "Hold"}], "transitions": [{"event": "FINISHED", "to": "Busy"}]},
    {"name": "Watching", "actions": [{"type": "Compare", "left": {"var": "alarm"}, "right": 1, "equal": "Go",
                                      "everyFrame": true}],
     "transitions": [{"event": "Go", "to": "Busy"}]},
    {"name": "Busy", "actions": [{"type": "Tick"}]}
  ]
})";

enum class Pass { Fixed, Update, Late };

// Does something to the graph once, in one frame pass, from the frame it is armed on.
class Poke : public Engine::Behaviour {
 public:
  void FixedUpdate() override { Act(Pass::Fixed); }
  void Update() override { Act(Pass::Update); }
  void LateUpdate() override { Act(Pass::Late); }

  Pass pass = Pass::Update;
  int fromFrame = 0;
  std::function<void()> act;
  int actedAt = -1;

 private:
  void Act(Pass now) {
    if (now != pass || actedAt >= 0 || Engine::Time::frameCount() < fromFrame) return;
    actedAt = Engine::Time::frameCount();
    act();
  }
};

class GraphWakeTest : public GraphFixture {
 protected:
  void SetUp() override {
    GraphFixture::SetUp();
    RegisterWakeActions();
    Ticks().clear();
  }
};

TEST_F(GraphWakeTest, WhatWakesAGraphReachesItInTheFrameItWouldHaveBefore) {
  enum class Trigger { Event, FinishFromOutside, Variable };
  struct Case {
    const char* name;
    Trigger trigger;
    Pass pass;
    bool pokeBeforeGraph;  // its place in the pass
    int framesLater;       // of the graph's first Busy update after the poke
  };
  const Case cases[] = {
      {"event from a fixed step", Trigger::Event, Pass::Fixed, false, 0},
      {"event earlier in the update pass", Trigger::Event, Pass::Update, true, 0},
      {"event later in the update pass", Trigger::Event, Pass::Update, false, 1},
      {"event from a late update", Trigger::Event, Pass::Late, true, 1},
      {"action finished earlier in the pass", Trigger::FinishFromOutside, Pass::Update, true, 0},
      {"action finished later in the pass", Trigger::FinishFromOutside, Pass::Update, false, 1},
      {"action finished in a fixed step", Trigger::FinishFromOutside, Pass::Fixed, true, 0},
      // The compare sends Go from its own update, which ends the state's turn: Busy updates next frame.
      {"variable set earlier in the pass", Trigger::Variable, Pass::Update, true, 1},
      {"variable set later in the pass", Trigger::Variable, Pass::Update, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::EngineLoop::ResetAll();
    Ticks().clear();
    Poke* poke = nullptr;
    auto addPoke = [&] { poke = Engine::GameObject::Create("poke")->AddComponent<Poke>(); };
    if (c.pokeBeforeGraph) addPoke();
    Engine::BehaviourGraph* graph = Run(kWakeGraph);
    if (!c.pokeBeforeGraph) addPoke();
    if (c.trigger == Trigger::FinishFromOutside) graph->SetState("Holding");
    if (c.trigger == Trigger::Variable) graph->SetState("Watching");
    poke->pass = c.pass;
    poke->fromFrame = Engine::Time::frameCount() + 5;
    poke->act = [&] {
      if (c.trigger == Trigger::Event) graph->SendEvent("Go");
      if (c.trigger == Trigger::FinishFromOutside) graph->activeState()->actions().front()->Finish();
      if (c.trigger == Trigger::Variable) graph->SetInt("alarm", 1);
    };
    Frames(4);
    if (c.trigger != Trigger::Variable) {
      EXPECT_TRUE(graph->idle()) << "the waiting graph should leave the passes";
    }
    Frames(10);
    ASSERT_GE(poke->actedAt, 0);
    ASSERT_FALSE(Ticks().empty());
    EXPECT_EQ(Ticks().front() - poke->actedAt, c.framesLater);
    EXPECT_EQ(Ticks().size(), static_cast<size_t>(Engine::Time::frameCount() - Ticks().front() + 1))
        << "once busy, it runs every frame";
  }
}

TEST_F(GraphWakeTest, DelayedEventWakesAGraphWithNothingElseToDo) {
  Engine::BehaviourGraph* graph = Run(kWakeGraph);
  Frames(2);
  ASSERT_TRUE(graph->idle());
  const double due = Engine::Time::timeAsDouble() + 0.25;
  graph->SendEventDelayed("Go", 0.25f);
  int arrivedAt = -1;
  for (int i = 0; i < 30 && arrivedAt < 0; ++i) {
    Frames(1);
    if (graph->activeStateName() == "Busy") arrivedAt = Engine::Time::frameCount();
  }
  ASSERT_GE(arrivedAt, 0);
  EXPECT_GE(Engine::Time::timeAsDouble() + 1e-9, due);
  EXPECT_LT(Engine::Time::timeAsDouble() - Engine::Time::deltaTime(), due) << "it arrived a frame late";
}

TEST_F(GraphWakeTest, ReEnabledGraphStartsOverThoughItHadGoneIdle) {
  Engine::BehaviourGraph* graph = Run(kWakeGraph);
  graph->SendEvent("Go");
  graph->SetState("Calm");
  Frames(2);
  ASSERT_TRUE(graph->idle());
  graph->SetEnabled(false);
  graph->SetEnabled(true);
  graph->SendEvent("Go");
  Frames(1);
  EXPECT_EQ(Ticks().size(), 1u);
}

}  // namespace
}  // namespace GraphTest
