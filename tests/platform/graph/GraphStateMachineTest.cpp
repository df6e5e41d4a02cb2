/*
 * Drives graphs through events, direct state changes, disabling and time, and checks the order in
 * which actions are entered, updated and exited. The order is read from the shared Calls() list,
 * filled by the Note and Shout actions; tests clear it just before the step they look at. Run
 * enters the start state at once, and an event sent from outside is handled before SendEvent
 * returns, so many checks need no frame. Waits and delayed events do need frames, counted here at
 * 1/60 s each.
 */
#include <gmock/gmock.h>

#include "GraphTestSupport.h"
#include "platform/engine/Time.h"

namespace GraphTest {
namespace {

using ::testing::ElementsAre;

// Idle -> Chase on "See", Chase -> Attack on "Near"; "Die" from any state leads to Dead.
const char* kLifeGraph = R"({
  "start": "Idle",
  "events": ["See", "Near", "Die", "Lost"],
  "globalTransitions": [{"event": "Die", "to": "Dead"}],
  "states": [
    {"name": "Idle", "actions": [{"type": "Note"}], "transitions": [{"event": "See", "to": "Chase"}]},
    {"name": "Chase", "actions": [{"type": "Note"}, {"type": "Note"}],
     "transitions": [{"event": "Near", "to": "Attack"}, {"event": "Lost", "to": "Idle"}]},
    {"name": "Attack", "actions": [{"type": "Note"}], "transitions": [{"event": "Die", "to": "Idle"}]},
    {"name": "Dead"}
  ]
})";

class GraphStateMachineTest : public GraphFixture {};

TEST_F(GraphStateMachineTest, EventsFollowStateTransitionsThenGlobalOnes) {
  auto* graph = Run(kLifeGraph);
  EXPECT_EQ(graph->activeStateName(), "Idle");
  graph->SendEvent("Near");  // not a transition of Idle
  EXPECT_EQ(graph->activeStateName(), "Idle");
  graph->SendEvent("See");
  graph->SendEvent("Near");
  EXPECT_EQ(graph->activeStateName(), "Attack");
  graph->SendEvent("Die");  // the state's own transition wins over the global one
  EXPECT_EQ(graph->activeStateName(), "Idle");
  graph->SendEvent("Die");
  EXPECT_EQ(graph->activeStateName(), "Dead");
  // The graph does not declare this event; sending it is harmless and changes nothing.
  graph->SendEvent("NotDeclared");
  EXPECT_EQ(graph->activeStateName(), "Dead");
}

TEST_F(GraphStateMachineTest, ChangeExitsEveryActionOfTheOldStateBeforeEnteringTheNew) {
  auto* graph = Run(kLifeGraph);
  graph->SendEvent("See");
  Calls().clear();
  graph->SendEvent("Lost");
  // Chase holds two Note actions, hence two exits, and both come before the first enter of Idle.
  EXPECT_THAT(Calls(), ElementsAre("exit Chase", "exit Chase", "enter Idle"));
  Calls().clear();
  EXPECT_TRUE(graph->SetState("Attack"));  // a direct change goes the same way
  EXPECT_THAT(Calls(), ElementsAre("exit Idle", "enter Attack"));
  // An unknown name is refused with false, and the current state goes on untouched.
  EXPECT_FALSE(graph->SetState("Nowhere"));
  EXPECT_EQ(graph->activeStateName(), "Attack");
}

TEST_F(GraphStateMachineTest, DisabledGraphDropsEventsAndRunsNoActions) {
  auto* graph = Run(kLifeGraph);
  graph->SetEnabled(false);
  graph->SendEvent("See");
  graph->SendEventDelayed("See", 0.1f);
  // Disabling has itself just noted the exit of Idle, so the list is cleared after it. From here
  // on, anything in the list would come from an action that still runs.
  Calls().clear();
  Frames(10);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(graph->SetState("Chase"));
  graph->SetEnabled(true);
  // The delayed event was due after 0.1 s, or 6 frames. Both runs of 10 frames are longer than
  // that, so it would have shown up, either while disabled or now.
  Frames(10);  // nothing was kept for later
  EXPECT_EQ(graph->activeStateName(), "Idle");
}

TEST_F(GraphStateMachineTest, DisablingExitsTheStateAndEnablingStartsOver) {
  auto* graph = Run(kLifeGraph);
  graph->SendEvent("See");
  Calls().clear();
  graph->SetEnabled(false);
  EXPECT_THAT(Calls(), ElementsAre("exit Chase", "exit Chase"));
  EXPECT_EQ(graph->activeStateName(), "");
  graph->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(graph->activeStateName(), "Idle");

  // With the flag off, disabling keeps the state: no exit and no second enter are noted, only one
  // update from each of the two Note actions in the single frame.
  graph->restartOnEnable = false;
  graph->SendEvent("See");
  Calls().clear();
  graph->SetEnabled(false);
  graph->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(graph->activeStateName(), "Chase");
  EXPECT_THAT(Calls(), ElementsAre("update Chase", "update Chase"));
}

TEST_F(GraphStateMachineTest, EventSentDuringEnterIsHandledAfterThatEnterReturns) {
  auto* graph = Run(R"({
    "events": ["Go"],
    "variables": [{"name": "shout", "type": "string", "value": "Go"}],
    "states": [
      {"name": "A", "transitions": [{"event": "Go", "to": "B"}]},
      {"name": "B", "actions": [{"type": "Note"}, {"type": "Shout"}, {"type": "Note"}],
       "transitions": [{"event": "Go", "to": "C"}]},
      {"name": "C", "actions": [{"type": "Note"}]}
    ]
  })");
  // This "Go" takes A to B; the one Shout sends from inside B, named by the variable "shout",
  // takes B to C. Were the inner one handled on the spot, "exit B" would come before "shout
  // returns".
  graph->SendEvent("Go");
  // The event waits for Shout's enter to return; the action after it is never entered, so only
  // the first Note exits.
  EXPECT_THAT(Calls(), ElementsAre("enter B", "shout in B", "shout returns", "exit B", "enter C"));
  EXPECT_EQ(graph->activeStateName(), "C");
}

TEST_F(GraphStateMachineTest, CycleOfImmediateTransitionsIsStoppedAndReported) {
  // The capture starts before Run because the cycle spins during Run itself: a state without
  // actions sends FINISHED as soon as it is entered, so Ping and Pong keep handing over to each
  // other.
  Engine::LogCapture log;
  auto* graph = Run(R"({
    "states": [
      {"name": "Ping", "transitions": [{"event": "FINISHED", "to": "Pong"}]},
      {"name": "Pong", "transitions": [{"event": "FINISHED", "to": "Ping"}]}
    ]
  })");
  EXPECT_TRUE(log.Contains("state changes at once"));
  // Which of the two states the graph stops in is left open; it only has to be in one.
  EXPECT_FALSE(graph->activeStateName().empty());
  Frames(3);  // and the graph goes on running
}

TEST_F(GraphStateMachineTest, WaitSendsItsEventAfterScaledSeconds) {
  auto* graph = Run(R"({
    "events": ["Done"],
    "variables": [{"name": "delay", "type": "float", "value": 0.5}],
    "states": [
      {"name": "Waiting", "actions": [{"type": "Wait", "seconds": {"var": "delay"}, "finishEvent": "Done"}],
       "transitions": [{"event": "Done", "to": "Over"}]},
      {"name": "Over"}
    ]
  })");
  Frames(20);  // 0.33 s
  EXPECT_EQ(graph->activeStateName(), "Waiting");
  Engine::Time::SetTimeScale(0.0f);
  // A full second of frames at time scale 0 adds nothing to the wait.
  Frames(60);
  EXPECT_EQ(graph->activeStateName(), "Waiting");
  Engine::Time::SetTimeScale(1.0f);
  // 20 and 12 frames at normal speed make 0.53 s, just past the delay of 0.5 s.
  Frames(12);
  EXPECT_EQ(graph->activeStateName(), "Over");
}

TEST_F(GraphStateMachineTest, StateSendsFinishedOnceAllItsActionsHaveFinished) {
  auto* graph = Run(R"({
    "states": [
      {"name": "Busy", "actions": [{"type": "Wait", "seconds": 0.1, "finishEvent": ""},
                                    {"type": "Wait", "seconds": 0.3, "finishEvent": ""}],
       "transitions": [{"event": "FINISHED", "to": "Free"}]},
      {"name": "Free"}
    ]
  })");
  // The wait of 0.1 s is over and the one of 0.3 s is not. After 8 more frames, 0.33 s in all,
  // both have finished and FINISHED is sent.
  Frames(12);  // 0.2 s: one wait still running
  EXPECT_EQ(graph->activeStateName(), "Busy");
  Frames(8);
  EXPECT_EQ(graph->activeStateName(), "Free");
}

TEST_F(GraphStateMachineTest, DelayedEventReachesEveryGraphOfTheObjectInAVariable) {
  auto* enemy = Engine::GameObject::Create("enemy");
  std::vector<Engine::BehaviourGraph*> enemyGraphs;
  // Both graphs sit on the same object and react to "Hit" alike; only the fsm name tells them
  // apart.
  for (const char* fsm : {"AI", "Player"}) {
    auto* graph = enemy->AddComponent<Engine::BehaviourGraph>();
    graph->SetFsmName(fsm);
    graph->Load(Graph(R"({"events": ["Hit"], "states": [
      {"name": "Calm", "transitions": [{"event": "Hit", "to": "Angry"}]}, {"name": "Angry"}]})"));
    enemyGraphs.push_back(graph);
  }
  auto* graph = Run(R"({
    "events": ["Hit"],
    "variables": [{"name": "Opponent", "type": "object"}],
    "states": [{"name": "Strike", "actions": [
      {"type": "SendEvent", "event": "Hit", "target": {"var": "Opponent"}, "fsmName": "AI", "delay": 0.25}]}]
  })");
  graph->SetObject("Opponent", enemy);
  // Run has already entered Strike, but with Opponent still unset. Setting the state again enters
  // the action anew, now with a target.
  graph->SetState("Strike");
  // The delay of 0.25 s is 15 frames: 10 frames are too few, 20 are enough.
  Frames(10);
  EXPECT_EQ(enemyGraphs[0]->activeStateName(), "Calm");
  Frames(10);
  EXPECT_EQ(enemyGraphs[0]->activeStateName(), "Angry");
  EXPECT_EQ(enemyGraphs[1]->activeStateName(), "Calm");  // the other fsm name was not asked
}

}  // namespace
}  // namespace GraphTest
