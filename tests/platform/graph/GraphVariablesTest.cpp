/*
 * Checks graph variables from two sides: C++ callers that read and write them by name, by typed
 * handle or through a lookup kept outside the graph, and state actions that set, compare, copy and
 * search for values or pass them to component methods. Tests start a graph with Run and, where
 * actions matter, enter a state with SetState and read the effect back without running a frame.
 * The tests for method calls look at the shared call list or the captured log instead of
 * variables.
 */
#include <gmock/gmock.h>

#include "GraphTestSupport.h"
#include "platform/graph/GraphStateSet.h"
#include "platform/graph/GraphVariable.h"
#include "platform/graph/GraphVariableCache.h"

namespace GraphTest {
namespace {

using ::testing::ElementsAre;

// No start state is named, so the graph begins in the first one, Idle, which has no actions; the
// values stay as declared until a test changes them or enters Check. Check runs its actions in
// order: with damage 12 and limit 10, stunTime becomes 12, then the comparison sends High and the
// graph moves to Strong. Opponent declares no value and reads as null.
const char* kUnitGraph = R"({
  "events": ["Low", "High", "Same"],
  "variables": [
    {"name": "isValid", "type": "bool", "value": true},
    {"name": "damage", "type": "int", "value": 12},
    {"name": "stunTime", "type": "float", "value": 1.5},
    {"name": "anim", "type": "string", "value": "idle"},
    {"name": "offset", "type": "vector", "value": [0, 1, 0]},
    {"name": "Opponent", "type": "object"},
    {"name": "limit", "type": "int", "value": 10}
  ],
  "states": [
    {"name": "Idle"},
    {"name": "Check", "actions": [
      {"type": "SetVariable", "variable": "stunTime", "value": {"var": "damage"}},
      {"type": "Compare", "left": {"var": "damage"}, "right": {"var": "limit"},
       "less": "Low", "greater": "High", "equal": "Same"}],
     "transitions": [{"event": "Low", "to": "Weak"}, {"event": "High", "to": "Strong"}, {"event": "Same", "to": "Even"}]},
    {"name": "Weak"}, {"name": "Strong"}, {"name": "Even"}
  ]
})";

class GraphVariablesTest : public GraphFixture {};

TEST_F(GraphVariablesTest, TypedVariablesReadWriteAndRefuseOtherKinds) {
  auto* graph = Run(kUnitGraph);
  auto* enemy = Engine::GameObject::Create("enemy");
  EXPECT_TRUE(graph->GetBool("isValid"));
  EXPECT_EQ(graph->GetInt("damage"), 12);
  EXPECT_FLOAT_EQ(graph->GetFloat("stunTime"), 1.5f);
  EXPECT_EQ(graph->GetString("anim"), "idle");
  EXPECT_EQ(graph->GetVector("offset"), Engine::Vector3(0, 1, 0));
  EXPECT_EQ(graph->GetObject("Opponent"), nullptr);

  EXPECT_TRUE(graph->SetObject("Opponent", enemy));
  EXPECT_TRUE(graph->SetFloat("stunTime", 3));
  EXPECT_TRUE(graph->SetVariable("stunTime", 2));  // a whole number goes into a float
  EXPECT_FLOAT_EQ(graph->GetFloat("stunTime"), 2.0f);
  // The capture has to exist before the two bad writes to see their messages. A refused write
  // returns false, logs the reason and changes nothing, so damage is still 12 below.
  Engine::LogCapture log;
  EXPECT_FALSE(graph->SetString("damage", "lots"));
  EXPECT_FALSE(graph->SetBool("missing", true));
  EXPECT_TRUE(log.Contains("variable \"damage\" is int, not string"));
  EXPECT_TRUE(log.Contains("has no variable \"missing\""));
  EXPECT_EQ(graph->GetInt("damage"), 12);
  EXPECT_EQ(graph->GetObject("Opponent"), enemy);

  EXPECT_TRUE(graph->HasVariable("isValid"));
  EXPECT_FALSE(graph->HasVariable("isDead"));
}

TEST_F(GraphVariablesTest, HandlesReadTheVariableLiveAndTellWhetherItIsDefined) {
  auto* graph = Run(kUnitGraph);
  // A handle is found by name and type together: damage exists but is an int, so asking for it as
  // a bool gives an undefined handle, just like the absent isDead.
  const Engine::GraphBool isValid = graph->BoolVariable("isValid");
  const Engine::GraphBool wrongType = graph->BoolVariable("damage");
  ASSERT_TRUE(isValid.defined());
  EXPECT_FALSE(wrongType.defined());
  EXPECT_FALSE(graph->BoolVariable("isDead").defined());
  // Writing through the graph and reading through the handle, then the other way round, shows that
  // both work on the same value. The handle is const and can still be set, because the constness
  // covers the handle and not the variable behind it.
  graph->SetBool("isValid", false);
  EXPECT_FALSE(isValid.get());
  isValid.set(true);
  EXPECT_TRUE(graph->GetBool("isValid"));

  auto* target = Engine::GameObject::Create("target");
  const Engine::GraphObject opponent = graph->ObjectVariable("Opponent");
  opponent.set(target);
  // DestroyImmediate takes effect inside the call, so the handle can be checked on the next line
  // without running a frame.
  Engine::Object::DestroyImmediate(target);
  EXPECT_EQ(opponent.get(), nullptr);  // a destroyed object reads as empty
}

// A variable kept by a caller follows its graph: the live value, the new set once the graph is
// given another definition, another graph's own when asked of it, and none for a name it lacks.
TEST_F(GraphVariablesTest, AKeptVariableFollowsItsGraphThroughANewDefinition) {
  auto* graph = Run(kUnitGraph);
  // The cache is built from a name alone and is handed the variable set on each Get, which lets
  // one cache serve several graphs.
  const Engine::GraphVariableCache isValid("isValid");
  EXPECT_TRUE(Engine::ValueOf<bool>(isValid.Get(graph->variables())));
  graph->SetBool("isValid", false);
  EXPECT_FALSE(Engine::ValueOf<bool>(isValid.Get(graph->variables())));

  // The new definition declares it after another variable, true again.
  ASSERT_TRUE(graph->Load(Graph(R"({"variables": [{"name": "damage", "type": "int"},
                                                   {"name": "isValid", "type": "bool", "value": true}],
                                    "states": [{"name": "Idle"}]})")));
  // In the first definition isValid stands at position 0 and damage at 1; the new one swaps them,
  // so a remembered position would now lead to damage. The value checked next is true again, so
  // the false written before the load did not carry over.
  EXPECT_EQ(isValid.Get(graph->variables()), graph->FindVariable("isValid"));
  EXPECT_TRUE(Engine::ValueOf<bool>(isValid.Get(graph->variables())));

  auto* other = Run(kUnitGraph, "other");
  EXPECT_EQ(isValid.Get(other->variables()), other->FindVariable("isValid"));
  const Engine::GraphVariableCache missing("isDead");
  EXPECT_EQ(missing.Get(other->variables()), nullptr);
}

// A kept set of state names answers by the names, wherever the states stand: in a graph given a
// definition that orders them otherwise, and in another graph asked next, then the first again.
TEST_F(GraphVariablesTest, AKeptStateSetFollowsTheNamesThroughANewDefinitionAndAnotherGraph) {
  const Engine::GraphStateSet busy{"Strong", "Even"};
  auto* graph = Run(kUnitGraph);
  EXPECT_FALSE(busy.HasActive(*graph));  // Idle
  // The steps alternate between states in the set and states outside it, so an answer left over
  // from the step before would be wrong each time.
  const struct {
    const char* state;
    bool busy;
  } states[] = {{"Strong", true}, {"Weak", false}, {"Even", true}, {"Idle", false}};
  for (const auto& step : states) {
    ASSERT_TRUE(graph->SetState(step.state));
    EXPECT_EQ(busy.HasActive(*graph), step.busy) << step.state;
  }

  // Even moves from position 4 to 0 and Strong from 3 to 1, so positions worked out for the first
  // definition no longer point at the states in the set.
  ASSERT_TRUE(graph->Load(Graph(R"({"states": [{"name": "Even"}, {"name": "Strong"}, {"name": "Weak"}]})")));
  EXPECT_TRUE(busy.HasActive(*graph));  // starts in Even, now the first state
  ASSERT_TRUE(graph->SetState("Weak"));  // the index Strong had before
  EXPECT_FALSE(busy.HasActive(*graph));

  // The two graphs now order their states differently, with Strong at 3 in this one and at 1 in
  // the other. Asking about one and then the other shows that an answer for one graph is not
  // reused for its neighbour.
  auto* other = Run(kUnitGraph, "other");
  ASSERT_TRUE(other->SetState("Strong"));
  EXPECT_TRUE(busy.HasActive(*other));
  EXPECT_FALSE(busy.HasActive(*graph));
  // A name without a matching state is no error; the set just has nothing active.
  const Engine::GraphStateSet none{"Nowhere"};
  EXPECT_FALSE(none.HasActive(*other));
}

TEST_F(GraphVariablesTest, CopyTakesSameNamedVariablesOfTheSameType) {
  auto* from = Run(kUnitGraph, "ai");
  auto* to = Run(R"({"variables": [{"name": "damage", "type": "int"}, {"name": "anim", "type": "float"},
                                    {"name": "own", "type": "bool", "value": true}],
                     "states": [{"name": "Idle"}]})", "player");
  from->SetInt("damage", 40);
  // The return value counts the variables copied. Only damage matches in both name and type; anim
  // is a string in the source and a float here, so it keeps 0, and own is missing from the source,
  // so it keeps true.
  EXPECT_EQ(to->CopyVariablesFrom(*from), 1);
  EXPECT_EQ(to->GetInt("damage"), 40);
  EXPECT_FLOAT_EQ(to->GetFloat("anim"), 0.0f);
  EXPECT_TRUE(to->GetBool("own"));
}

TEST_F(GraphVariablesTest, SetAndCompareActionsChooseTheTransition) {
  struct Case {
    int damage;
    const char* expected;
  };
  // Each case gets a new graph, because entering Check ends in another state. For damage 3,
  // stunTime takes 3, then 3 against the limit 10 sends Low, which leads to Weak. All of this
  // happens inside SetState, as no frame runs before the checks.
  for (const Case& c : {Case{3, "Weak"}, Case{10, "Even"}, Case{25, "Strong"}}) {
    auto* graph = Run(kUnitGraph);
    graph->SetInt("damage", c.damage);
    graph->SetState("Check");
    EXPECT_EQ(graph->activeStateName(), c.expected) << c.damage;
    // The action stores an int in a float variable, so 3 arrives as 3.0.
    EXPECT_FLOAT_EQ(graph->GetFloat("stunTime"), static_cast<float>(c.damage));
  }
}

TEST_F(GraphVariablesTest, CopyVariableAndGetDistanceReadOtherObjects) {
  auto* enemy = Run(kUnitGraph, "enemy");
  enemy->SetInt("damage", 33);
  // With the other object at the origin this makes a 3-4-5 triangle: the square root of 9 + 16
  // gives the distance 5 expected below.
  enemy->transform()->SetPosition({3, 0, 4});
  auto* graph = Run(R"({
    "variables": [{"name": "Opponent", "type": "object"}, {"name": "theirDamage", "type": "int"},
                  {"name": "gap", "type": "float"}],
    "states": [{"name": "Idle"}, {"name": "Look", "actions": [
      {"type": "CopyVariable", "source": {"var": "Opponent"}, "variable": "damage", "storeIn": "theirDamage"},
      {"type": "GetDistance", "target": {"var": "Opponent"}, "storeResult": "gap"}]}]
  })");
  // Opponent must be set before Look is entered, since both actions read it on entry. It holds the
  // enemy's object, and CopyVariable finds damage in the graph running there.
  graph->SetObject("Opponent", enemy->gameObject());
  graph->SetState("Look");
  EXPECT_EQ(graph->GetInt("theirDamage"), 33);
  EXPECT_FLOAT_EQ(graph->GetFloat("gap"), 5.0f);
}

TEST_F(GraphVariablesTest, FindObjectStoresASceneObjectByNameOrTag) {
  auto* stats = Engine::GameObject::Create("AIStats");
  auto* nexus = Engine::GameObject::Create("RedNexus");
  nexus->SetTag("Nexus");
  auto* graph = Run(R"({
    "variables": [{"name": "statistics", "type": "object"}, {"name": "goal", "type": "object"},
                  {"name": "lost", "type": "object"}],
    "states": [{"name": "Idle"}, {"name": "Look", "actions": [
      {"type": "FindObject", "name": "AIStats", "storeIn": "statistics"},
      {"type": "FindObject", "tag": "Nexus", "storeIn": "goal"},
      {"type": "FindObject", "name": "Nobody", "storeIn": "lost"}]}]
  })");
  // Filling lost beforehand makes the last check meaningful: it ends as null only if a search
  // without a result clears the variable instead of leaving the old object in it.
  graph->SetObject("lost", stats);
  graph->SetState("Look");
  EXPECT_EQ(graph->GetObject("statistics"), stats);
  EXPECT_EQ(graph->GetObject("goal"), nexus);
  EXPECT_EQ(graph->GetObject("lost"), nullptr);
}

TEST_F(GraphVariablesTest, StateCallsComponentMethodsByNameWithArguments) {
  auto* graph = Run(R"({
    "variables": [{"name": "damage", "type": "int", "value": 7}, {"name": "Opponent", "type": "object"}],
    "states": [{"name": "Idle"}, {"name": "Act", "actions": [
      {"type": "CallMethod", "method": "Ping"},
      {"type": "CallMethod", "method": "Hit", "argument": {"var": "damage"}},
      {"type": "CallMethod", "component": "Probe", "method": "Say", "argument": "hello"},
      {"type": "CallMethod", "method": "Aim", "argument": {"var": "Opponent"}},
      {"type": "CallMethod", "target": {"var": "Opponent"}, "method": "Ping"},
      {"type": "CallMethod", "target": {"var": "Opponent"}, "method": "Aim", "argument": {"object": "owner"}}]}]
  })");
  // Run leaves the graph in Idle, which has no actions, so there is still time to add the probes
  // and set Opponent before Act makes its calls.
  graph->gameObject()->AddComponent<Probe>();
  auto* enemy = Engine::GameObject::Create("enemy");
  enemy->AddComponent<Probe>();
  graph->SetObject("Opponent", enemy);
  graph->SetState("Act");
  // The first four calls name no target and reach the graph's own object; the last two go to the
  // object in Opponent. The argument "owner" stands for the object running the graph, even when
  // the call is made on another one, hence "enemy:Aim unit".
  EXPECT_THAT(Calls(), ElementsAre("unit:Ping", "unit:Hit 7", "unit:Say hello", "unit:Aim enemy", "enemy:Ping",
                                   "enemy:Aim unit"));
}

TEST_F(GraphVariablesTest, CallingAMethodNobodyHasIsReported) {
  auto* graph = Run(R"({"states": [{"name": "Idle"}, {"name": "Act", "actions": [
      {"type": "CallMethod", "method": "Vanish"},
      {"type": "CallMethod", "component": "Probe", "method": "Vanish"},
      {"type": "CallMethod", "method": "Vanish", "requireReceiver": false}]}]})");
  graph->gameObject()->AddComponent<Probe>();
  Engine::LogCapture log;
  graph->SetState("Act");
  EXPECT_TRUE(log.Contains("SendMessage Vanish has no receiver!"));
  EXPECT_TRUE(log.Contains("Probe has no method Vanish"));
  // Three calls give two errors: one for a method found on no component, one for a named component
  // that lacks it. The third sets requireReceiver to false and stays silent.
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace GraphTest
