/*
 * Plays a chase between two units in a loaded scene, then walks objects with MoveTo in graphs
 * written inline. In the scene a trigger contact runs ViewRelay, which stores the enemy as
 * "target" in the unit's graphs and sends them "OnViewRange"; the run ends when both graphs are in
 * Attack, and the relay's record shows whom each unit attacked. The second test covers MoveTo
 * alone: arrival, and failure for want of a path agent.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "GraphTestSupport.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathGridComponent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSubsystem.h"

namespace GraphTest {
namespace {

// Tells the unit's graphs of an enemy unit entering its view sphere, as a unit's range trigger
// does: the enemy becomes "target" and the graph gets "OnViewRange".
class ViewRelay : public Engine::Behaviour {
 public:
  // A unit on any layer but BlueSide counts as red here and looks for BlueSide units. The target
  // is stored before the event goes out, because SendEvent can change the state at once and the
  // new state's actions may read "target".
  void OnTriggerEnter(Engine::Collider* other) override {
    const bool blue = gameObject()->layer() == Engine::LayerMask::NameToLayer("BlueSide");
    const int enemyLayer = Engine::LayerMask::NameToLayer(blue ? "RedSide" : "BlueSide");
    if (other->gameObject()->layer() != enemyLayer) return;
    for (auto* graph : Engine::BehaviourGraph::GraphsOf(gameObject())) {
      graph->SetObject("target", other->gameObject());
      graph->SendEvent("OnViewRange");
    }
  }
  void OnAttack(Engine::GameObject* target) { attacked = target ? target->name() : "null"; }
  std::string attacked;
};

class GraphChaseSceneTest : public GraphFixture {
 protected:
  void SetUp() override {
    GraphFixture::SetUp();
    // The test adds no ViewRelay in code: the units get theirs from the scene, so the class has to
    // be registered before LoadScene.
    Engine::ComponentRegistry::instance().Register<ViewRelay>("GraphTestViewRelay").Method("OnAttack", &ViewRelay::OnAttack);
    loop_->AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  }
};

TEST_F(GraphChaseSceneTest, UnitsSeeEachOtherWalkAroundTheWallAndAttack) {
  Engine::LogCapture log;
  Engine::SceneManager::LoadScene("GraphTestChase");
  auto* blue = Engine::GameObject::Find("BlueUnit");
  auto* red = Engine::GameObject::Find("RedUnit");
  ASSERT_TRUE(blue && red);
  auto* blueGraph = Engine::BehaviourGraph::Find(blue, "AI");
  auto* redGraph = Engine::BehaviourGraph::Find(red, "AI");
  ASSERT_TRUE(blueGraph && redGraph && blueGraph->loaded() && redGraph->loaded());
  EXPECT_EQ(blueGraph->GetObject("home"), Engine::GameObject::Find("BlueHome"));  // bound by the scene file
  EXPECT_EQ(redGraph->GetObject("home"), nullptr);

  float widestDetour = 0.0f;
  // Runs up to 600 frames of 1/60 s, 10 s in all, and stops once both are in Attack at the same
  // time. If that never happens the loop still ends, and the state checks after it fail.
  for (int frame = 0; frame < 600 && !(blueGraph->IsInState("Attack") && redGraph->IsInState("Attack")); ++frame) {
    Frames(1);
    widestDetour = std::max(widestDetour, std::abs(blue->transform()->position().z - 10.0f));
  }
  EXPECT_EQ(blueGraph->activeStateName(), "Attack");
  EXPECT_EQ(redGraph->activeStateName(), "Attack");
  EXPECT_EQ(blueGraph->GetObject("target"), red);
  EXPECT_EQ(redGraph->GetObject("target"), blue);
  EXPECT_EQ(blue->GetComponent<ViewRelay>()->attacked, "RedUnit");
  EXPECT_EQ(red->GetComponent<ViewRelay>()->attacked, "BlueUnit");
  EXPECT_LE(Engine::Vector3::Distance(blue->transform()->position(), red->transform()->position()), 1.6f);
  EXPECT_GT(widestDetour, 2.0f);  // the wall stands between them: the path goes round it
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << log.text();
}

TEST_F(GraphChaseSceneTest, MoveToWalksToTheTargetMarkerOrFailsWithoutAnAgent) {
  const char* kMoveGraph = R"({
    "events": ["Arrived", "Failed"],
    "variables": [{"name": "target", "type": "object"}],
    "states": [
      {"name": "Idle"},
      {"name": "Move To Target", "actions": [{"type": "MoveTo", "arrivedEvent": "Arrived", "failedEvent": "Failed"}],
       "transitions": [{"event": "Arrived", "to": "Idle"}, {"event": "Failed", "to": "Lost"}]},
      {"name": "Lost"}
    ]
  })";
  Engine::GameObject::Create("PathManager")->AddComponent<Engine::PathGridComponent>()->columns = 20;
  auto* marker = Engine::GameObject::Create("target");
  marker->transform()->SetPosition({8, 0, 8});

  auto* walker = Run(kMoveGraph, "walker");
  walker->transform()->SetPosition({2, 0, 2});
  walker->gameObject()->AddComponent<Engine::PathAgent>()->speed = 5.0f;
  walker->SetObject("target", marker);
  walker->SetState("Move To Target");
  // The way from (2, 2) to (8, 8) is about 8.5 long, 1.7 s at speed 5. After 30 frames, 0.5 s, the
  // walker is still under way; after 150 frames, 2.5 s, it has arrived.
  Frames(30);
  EXPECT_EQ(walker->activeStateName(), "Move To Target");
  Frames(120);
  EXPECT_EQ(walker->activeStateName(), "Idle");
  EXPECT_LT(Engine::Vector3::Distance(walker->transform()->position(), {8, 0, 8}), 0.5f);

  Engine::LogCapture log;
  auto* rooted = Run(kMoveGraph, "rooted");
  rooted->SetObject("target", marker);
  rooted->SetState("Move To Target");
  // No frame has run since SetState: MoveTo fails while it is being entered, and its "Failed"
  // event is handled before SetState returns.
  EXPECT_EQ(rooted->activeStateName(), "Lost");
  EXPECT_TRUE(log.Contains("MoveTo: the object has no path agent"));
}

}  // namespace
}  // namespace GraphTest
