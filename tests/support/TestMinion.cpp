#include "support/TestMinion.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/SphereCollider.h"
#include "units/AttributesController.h"
#include "units/UnitTypes.h"

namespace TestSupport {
namespace {
const char* const kMinionGraph = R"({
  "start": "Idle",
  "events": ["ZeroHP", "ToStun"],
  "variables": [{"name": "isValid", "type": "bool", "value": true}, {"name": "myLayer", "type": "int"},
                {"name": "stunTime", "type": "float"}, {"name": "indexSkill", "type": "int"}],
  "states": [{"name": "Idle"}]
})";
}  // namespace

AttributesController* PlaceRedMinion(Engine::Vector3 at, int hitPoints) {
  auto* object = Engine::GameObject::Create("RedMinion");
  object->SetTag("Minion");
  object->SetLayer(Engine::LayerMask::NameToLayer("RedSide"));
  object->transform()->SetPosition(at);
  object->AddComponent<Engine::SphereCollider>()->radius = 0.45f;
  auto* graph = object->AddComponent<Engine::BehaviourGraph>();
  std::string error;
  auto definition = Engine::GraphLoader::ParseText(kMinionGraph, "minion", error);
  EXPECT_TRUE(definition) << error;
  graph->Load(definition);
  auto* unit = object->AddComponent<AttributesController>();
  unit->characterType = CharacterType::Minion;
  unit->minionSide = 1;
  unit->hpMax = unit->hpCurrent = hitPoints;
  unit->AwakeCharacter();
  return unit;
}

}  // namespace TestSupport
