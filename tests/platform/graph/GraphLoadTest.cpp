/*
 * Checks what happens between graph text and a runnable graph: the loader's error messages, graph
 * files that are broken, missing or out of bounds, and action classes registered by name. Inline
 * text goes through GraphLoader::ParseText, which returns nothing usable and fills the error
 * string on failure. Named files go through GraphLibrary or a component, which report to the log
 * instead. The last test registers Countdown and then parses and runs graphs that use it, so its
 * parameters pass through the same checks as those of the built-in actions.
 */
#include <gmock/gmock.h>

#include "GraphTestSupport.h"
#include "platform/graph/GraphActionRegistry.h"

namespace GraphTest {
namespace {

class GraphLoadTest : public GraphFixture {};

TEST_F(GraphLoadTest, EveryUnknownNameIsAnErrorNamingFileAndState) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // A missing required parameter and a surplus one are different errors. With "secs" alone,
  // "seconds" is reported as required; to reach the unknown-parameter error, the next case gives a
  // valid "seconds" and adds "sconds". Likewise [1, 2] is valid JSON of the wrong shape, while the
  // last case lacks its closing brace and does not parse at all.
  const Case cases[] = {
      {R"({"states": [{"name": "A", "actions": [{"type": "Teleport"}]}]})",
       "Graph bad.json, state \"A\": unknown action \"Teleport\""},
      {R"({"states": [{"name": "A", "transitions": [{"event": "FINISHED", "to": "B"}]}]})",
       "Graph bad.json, state \"A\": transition to unknown state \"B\""},
      {R"({"states": [{"name": "A", "transitions": [{"event": "Boom", "to": "A"}]}]})",
       "Graph bad.json, state \"A\": transition on unknown event \"Boom\""},
      {R"({"events": ["Go"], "globalTransitions": [{"event": "Go", "to": "Z"}], "states": [{"name": "A"}]})",
       "Graph bad.json: transition to unknown state \"Z\""},
      {R"({"variables": [{"name": "hp", "type": "double"}], "states": [{"name": "A"}]})",
       "Graph bad.json: variable \"hp\": unknown type \"double\""},
      {R"({"variables": [{"name": "hp", "type": "int", "value": 1.5}], "states": [{"name": "A"}]})",
       "variable \"hp\": expected a whole number"},
      {R"({"states": [{"name": "A", "actions": [{"type": "Wait", "seconds": {"var": "delay"}}]}]})",
       "state \"A\": action Wait: parameter \"seconds\": unknown variable \"delay\""},
      {R"({"variables": [{"name": "t", "type": "string"}],
           "states": [{"name": "A", "actions": [{"type": "Wait", "seconds": {"var": "t"}}]}]})",
       "variable \"t\" is string, expected float"},
      {R"({"states": [{"name": "A", "actions": [{"type": "Wait", "seconds": 1, "finishEvent": "Later"}]}]})",
       "action Wait: parameter \"finishEvent\": unknown event \"Later\""},
      {R"({"states": [{"name": "A", "actions": [{"type": "Wait", "secs": 1}]}]})",
       "action Wait: parameter \"seconds\": is required"},
      {R"({"states": [{"name": "A", "actions": [{"type": "Wait", "seconds": 1, "sconds": 2}]}]})",
       "action Wait: unknown parameter \"sconds\""},
      {R"({"states": [{"name": "A", "actions": [{"type": "CallMethod", "component": "Nope", "method": "X"}]}]})",
       "unknown component type \"Nope\""},
      {R"({"variables": [{"name": "n", "type": "int"}],
           "states": [{"name": "A", "actions": [{"type": "SetVariable", "variable": "n", "value": "ten"}]}]})",
       "a string cannot go into int variable \"n\""},
      {R"({"start": "Nowhere", "states": [{"name": "A"}]})", "unknown start state \"Nowhere\""},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\": state declared twice"},
      {R"({"states": []})", "a graph needs a list of \"states\""},
      {R"([1, 2])", "a graph file holds one JSON object"},
      {R"({"states": [{"name": "A"}])", "Graph bad.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    // A new string for each case, so that a message from an earlier case cannot satisfy the check.
    // The match is on a part of the message, which lets a case give only the part that matters to
    // it.
    std::string error;
    EXPECT_FALSE(Engine::GraphLoader::ParseText(c.json, "bad.json", error)) << c.json;
    EXPECT_THAT(error, ::testing::HasSubstr(c.expected)) << c.json;
  }
}

TEST_F(GraphLoadTest, BrokenGraphFileIsReportedOnceAndItsObjectDoesNotRunIt) {
  Engine::LogCapture log;
  std::vector<Engine::BehaviourGraph*> graphs;
  for (int i = 0; i < 2; ++i) {
    auto* unit = Engine::GameObject::Create("unit");
    // The object is inactive while the component is added and named, so the graph has its name by
    // the time SetActive(true) brings it to life.
    unit->SetActive(false);
    auto* graph = unit->AddComponent<Engine::BehaviourGraph>();
    graph->SetGraphName("TestBrokenAction");
    unit->SetActive(true);
    graphs.push_back(graph);
  }
  // Two objects ask for the same broken file, yet the error is logged once. Without that, a scene
  // full of such units would fill the log with copies.
  EXPECT_EQ(log.Count("Graph content/graphs/TestBrokenAction.json, state \"Chase\": unknown action \"FlyAway\""), 1);
  Frames(3);
  for (auto* graph : graphs) {
    EXPECT_FALSE(graph->loaded());
    graph->SendEvent("OnViewRange");
    EXPECT_EQ(graph->activeStateName(), "");
  }
}

TEST_F(GraphLoadTest, GraphNamesMayNotLeaveTheGraphsFolder) {
  Engine::LogCapture log;
  // The two names fail for different reasons: the first climbs out of the folder and is refused
  // for that, the second stays inside but has no file.
  EXPECT_FALSE(Engine::GraphLibrary::Load("../scenes/Sandbox"));
  EXPECT_FALSE(Engine::GraphLibrary::Load("TestMissing"));
  EXPECT_TRUE(log.Contains("leaves the graphs folder"));
  EXPECT_TRUE(log.Contains("Graph content/graphs/TestMissing.json: file not found"));
}

}  // namespace
}  // namespace GraphTest

namespace GraphTest {
namespace {

// A game action of its own class, as the basic attack is: parameters read from the file, a
// countdown kept in the action between frames.
class Countdown : public Engine::GraphAction {
 public:
  // The last argument marks a parameter as required: leaving out "doneEvent" fails the parse, as
  // the test below shows.
  void Read(Engine::ActionReader& r) override {
    r.Param("frames", frames, true);
    r.Event("doneEvent", doneEvent, true);
  }
  // The count is set on each entry, not in Read, so the action starts afresh whenever its state is
  // entered again and a variable is read at its current value.
  void OnEnter() override { left_ = Get(frames); }
  // With frames at 4, left_ goes to 3, 2 and 1 in the first three updates, and the fourth takes it
  // to 0 and sends the event. A count of 0 or less ends in the first update.
  void OnUpdate() override {
    if (--left_ > 0) return;
    Finish();
    SendEvent(doneEvent);
  }
  void OnExit() override { Calls().push_back("countdown exit with " + std::to_string(left_)); }

  Engine::IntParam frames;
  std::string doneEvent;

 private:
  int left_ = 0;
};

TEST_F(GraphLoadTest, CustomActionClassesAreRegisteredByNameAndCheckedLikeBuiltIns) {
  // Registration comes before the first parse, since the loader looks up "TestCountdown" by name.
  Engine::GraphActionRegistry::instance().Register<Countdown>("TestCountdown");
  std::string error;
  EXPECT_FALSE(Engine::GraphLoader::ParseText(
      R"({"states": [{"name": "A", "actions": [{"type": "TestCountdown", "frames": 3}]}]})", "custom.json", error));
  EXPECT_THAT(error, ::testing::HasSubstr("state \"A\": action TestCountdown: parameter \"doneEvent\": is required"));

  auto* graph = Run(R"({
    "events": ["Zero"],
    "variables": [{"name": "n", "type": "int", "value": 4}],
    "states": [{"name": "Counting", "actions": [{"type": "TestCountdown", "frames": {"var": "n"}, "doneEvent": "Zero"}],
                "transitions": [{"event": "Zero", "to": "Done"}]},
               {"name": "Done"}]
  })");
  Frames(3);
  EXPECT_EQ(graph->activeStateName(), "Counting");
  Frames(1);
  EXPECT_EQ(graph->activeStateName(), "Done");
  // Only the exit leaves a note, and the 0 in it shows that the action kept its own count until
  // the state was left.
  EXPECT_THAT(Calls(), ::testing::ElementsAre("countdown exit with 0"));
}

}  // namespace
}  // namespace GraphTest
