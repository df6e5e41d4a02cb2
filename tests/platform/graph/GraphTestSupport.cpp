/*
 * Gives the graph tests their common ground: a fixture with a fresh engine loop, helpers that
 * parse and start a graph from text, and the Note and Shout actions. These write what happens to
 * them into the list behind Calls(), which the tests compare with the order they expect. SetUp
 * registers the types and empties the list before each test.
 */
#include "GraphTestSupport.h"

#include "platform/animation/AnimationComponents.h"
#include "platform/engine/Resources.h"
#include "platform/graph/GraphComponents.h"
#include "platform/graph/GraphState.h"
#include "platform/nav/NavComponents.h"
#include "platform/physics/PhysicsComponents.h"

namespace GraphTest {

// One list for the whole test program, returned by reference so that tests can clear it midway.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {
// The note names the state, not the action, so two Note actions in one state leave equal entries.
void Note(Engine::GraphAction& action, const char* what) {
  Calls().push_back(std::string(what) + " " + action.state().name());
}
}  // namespace

// Runs in SetUp and again for each graph parsed, so the same names are registered many times over.
void RegisterTestTypes() {
  auto& components = Engine::ComponentRegistry::instance();
  Engine::RegisterGraphComponents(components);
  Engine::RegisterAnimationComponents(components);
  Engine::RegisterPhysicsComponents(components);
  Engine::RegisterNavComponents(components);
  components.Register<Probe>("Probe")
      .Method("Ping", &Probe::Ping)
      .Method("Hit", &Probe::Hit)
      .Method("Say", &Probe::Say)
      .Method("Aim", &Probe::Aim);
  auto& actions = Engine::GraphActionRegistry::instance();
  // The callbacks are for enter, update and exit, in that order. Note does not call Finish();
  // Shout does, at the end of its enter.
  actions.Register("Note", {[](auto& a) { Note(a, "enter"); }, [](auto& a) { Note(a, "update"); },
                            [](auto& a) { Note(a, "exit"); }});
  actions.Register("Shout", {[](Engine::GraphAction& a) {
                               Calls().push_back("shout in " + a.state().name());
                               a.graph().SendEvent(a.graph().GetString("shout"));
                               Calls().push_back("shout returns");
                               a.Finish();
                             },
                             {},
                             {}});
}

std::shared_ptr<const Engine::GraphDefinition> Graph(const std::string& json) {
  RegisterTestTypes();
  std::string error;
  auto graph = Engine::GraphLoader::ParseText(json, "test", error);
  // A parse error fails the test with the loader's message but does not end it; the caller gets
  // the null pointer.
  EXPECT_TRUE(graph) << error;
  return graph;
}

void GraphFixture::SetUp() {
  RegisterTestTypes();
  Engine::EngineLoop::ResetAll();
  Calls().clear();
  loop_ = std::make_unique<Engine::EngineLoop>(true);
}

void GraphFixture::TearDown() {
  // The loop goes before the reset; left to the fixture's destructor, it would outlive it.
  loop_.reset();
  Engine::EngineLoop::ResetAll();
  Engine::Resources::UnloadUnusedAssets();
  Engine::GraphLibrary::Clear();
}

void GraphFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
}

// No frame is run here: the graph is in its start state when this returns.
Engine::BehaviourGraph* GraphFixture::Run(const std::string& json, const std::string& objectName) {
  auto* object = Engine::GameObject::Create(objectName);
  auto* graph = object->AddComponent<Engine::BehaviourGraph>();
  graph->Load(Graph(json));
  return graph;
}

}  // namespace GraphTest
