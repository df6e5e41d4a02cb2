/*
 * Checks how UnitSensor fills the Goal and Opponent variables of its unit's behaviour graph. The
 * fixture parses one small graph, MakeTower loads it into a tower, and AddSensor hangs a sensor on
 * a child object of that tower. The tests then step frames or call the contact handler themselves,
 * and read the result back through the unit's graph.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/SphereCollider.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"
#include "units/UnitSensor.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Idle is the single state and has no transitions, so the graph itself changes nothing while
// frames run.
const char* kGoalGraph = R"({"name": "GoalTest", "start": "Idle",
  "variables": [{"name": "Goal", "type": "object"}, {"name": "Opponent", "type": "object"},
                {"name": "isValid", "type": "bool", "value": true}],
  "states": [{"name": "Idle"}]})";

class UnitSensorTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    graph_ = Engine::GraphLoader::ParseText(kGoalGraph, "GoalTest", error);
    ASSERT_TRUE(graph_) << error;
  }

  GameObject* MakeTower(const char* name, const char* layer, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->SetTag("Tower");
    object->SetLayer(Engine::LayerMask::NameToLayer(layer));
    object->transform()->SetPosition(at);
    object->AddComponent<Engine::BehaviourGraph>()->Load(graph_);
    auto* unit = object->AddComponent<AttributesController>();
    unit->hpMax = 100;
    unit->AwakeCharacter();
    return object;
  }

  UnitSensor* AddSensor(GameObject* unit) {
    GameObject* view = GameObject::Create("ViewRange");
    view->transform()->SetParent(unit->transform(), false);
    auto* sphere = view->AddComponent<Engine::SphereCollider>();
    // With radius 1, a target 30 units away is out of contact range, so a Goal naming it has to
    // come from the scene search.
    sphere->radius = 1;
    sphere->isTrigger = true;
    return view->AddComponent<UnitSensor>();
  }

  static GameObject* Opponent(GameObject* unit) {
    return unit->GetComponent<Engine::BehaviourGraph>()->GetObject("Opponent");
  }
  static GameObject* Goal(GameObject* unit) { return unit->GetComponent<Engine::BehaviourGraph>()->GetObject("Goal"); }

  // One const definition shared by the towers; each loads it into a BehaviourGraph component of
  // its own.
  std::shared_ptr<const Engine::GraphDefinition> graph_;
};

// The whole-scene search for the nearest enemy structure runs twice a second per sensor; sensors
// made on one frame (a map's structures, a wave) take turns instead of searching on one step.
TEST_F(UnitSensorTest, SensorsStartedOnOneFrameSearchTheSceneOnDifferentSteps) {
  GameObject* target = MakeTower("RedTower", "RedStructures", {30, 0, 0});
  std::vector<GameObject*> units;
  for (int i = 0; i < 4; ++i) {
    units.push_back(MakeTower("BlueTower", "BlueStructures", {0, 0, 4.0f * i}));
    AddSensor(units.back());
  }
  // -1 means not found yet.
  std::vector<int> foundAt(units.size(), -1);
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    for (size_t i = 0; i < units.size(); ++i) {
      // Keeps the first frame on which the goal is seen; later frames leave the entry alone.
      if (foundAt[i] < 0 && Goal(units[i]) == target) foundAt[i] = frame;
    }
  }
  // The set merges equal frames, so four entries mean four different frames. A single sensor that
  // never found its goal would still count as a distinct -1, which is why -1 is checked
  // separately.
  std::set<int> frames(foundAt.begin(), foundAt.end());
  EXPECT_EQ(frames.size(), units.size());
  EXPECT_EQ(frames.count(-1), 0u) << "every sensor finds the enemy structure within its period";
}

// The physics calls a switched-off component's contact handler as well; the sensor itself must
// stay silent then (a hero's turned-off sensor kept naming opponents).
TEST_F(UnitSensorTest, ASwitchedOffSensorNamesNoOpponent) {
  // The enabled pass shows that this setup does name the enemy, so the null of the disabled pass
  // comes from the switch and not from the placement.
  for (const bool on : {false, true}) {
    GameObject* own = MakeTower("BlueTower", "BlueStructures", {0, 0, 0});
    UnitSensor* sensor = AddSensor(own);
    GameObject* enemy = MakeTower("RedTower", "RedStructures", {0.5f, 0, 0});
    auto* body = enemy->AddComponent<Engine::SphereCollider>();
    body->radius = 0.5f;
    Frames(1);  // the sensor has started
    sensor->SetEnabled(on);
    // Called directly, as the physics would, so the result does not hang on a contact being
    // produced.
    sensor->OnTriggerStay(body);
    EXPECT_EQ(Opponent(own), on ? enemy : nullptr) << (on ? "on" : "off");
    // Both towers go before the next pass, which builds a new pair at the same positions.
    Engine::Object::DestroyImmediate(own);
    Engine::Object::DestroyImmediate(enemy);
  }
}

}  // namespace
