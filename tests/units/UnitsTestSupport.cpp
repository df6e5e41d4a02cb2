/*
 * Provides the units, the graph and the loop setup that the unit tests share. SetUp and
 * AddSubsystems prepare the game, then MakeUnit builds a unit and MakeAwakeUnit also awakens it.
 */
#include "UnitsTestSupport.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/PhysicsSubsystem.h"

namespace UnitsTest {

// "ZeroHP" leads to "Dead" from any state, and "EndDead" on to "Waiting Respawn". There "isDead"
// is compared every frame, so the unit returns to "Idle" once other code clears it. The graph
// never sets "isValid" back to true.
const char* const kUnitGraph = R"({
  "start": "Idle",
  "events": ["ZeroHP", "EndDead", "InvalidOpponent", "Target Set", "OnNavigationRequestSucceeded", "Respawned"],
  "variables": [
    {"name": "isValid", "type": "bool", "value": true},
    {"name": "isDead", "type": "bool"},
    {"name": "damage", "type": "int"},
    {"name": "indexSkill", "type": "int"},
    {"name": "myLayer", "type": "int"},
    {"name": "timeToRespawn", "type": "float"},
    {"name": "statistics", "type": "object"},
    {"name": "target", "type": "object"},
    {"name": "characterModel", "type": "object"},
    {"name": "Opponent", "type": "object"},
    {"name": "SpawnPoint", "type": "object"}
  ],
  "globalTransitions": [{"event": "ZeroHP", "to": "Dead"}],
  "states": [
    {"name": "Idle"},
    {"name": "Dead", "actions": [
      {"type": "SetVariable", "variable": "isDead", "value": true},
      {"type": "SetVariable", "variable": "isValid", "value": false}],
     "transitions": [{"event": "EndDead", "to": "Waiting Respawn"}]},
    {"name": "Waiting Respawn", "actions": [
      {"type": "Compare", "left": {"var": "isDead"}, "right": false, "equal": "Respawned", "everyFrame": true}],
     "transitions": [{"event": "Respawned", "to": "Idle"}]}
  ]
})";

void UnitsFixture::SetUp() {
  GameFixture::SetUp();
  Engine::ComponentRegistry::instance().Register<FakeSkillSlots>("FakeSkillSlots");
}

void UnitsFixture::AddSubsystems(Engine::EngineLoop& loop) {
  // The loop takes ownership of the subsystem. Without the physics step, the area tests would
  // receive no trigger calls.
  loop.AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
}

AttributesController* UnitsFixture::MakeUnit(const std::string& name, const std::string& tag,
                                             const std::string& layer) {
  auto* object = Engine::GameObject::Create(name);
  object->SetTag(tag);
  object->SetLayer(Engine::LayerMask::NameToLayer(layer));
  auto* graph = object->AddComponent<Engine::BehaviourGraph>();
  std::string error;
  auto definition = Engine::GraphLoader::ParseText(kUnitGraph, "unit test graph", error);
  EXPECT_TRUE(definition) << error;
  // The graph is loaded before the unit is added, so the unit is created beside a working graph.
  graph->Load(definition);
  auto* unit = object->AddComponent<AttributesController>();
  // Health starts full, and zero armor lets tests expect plain numbers.
  unit->hpMax = unit->hpCurrent = 500;
  unit->armor = 0;
  return unit;
}

AttributesController* UnitsFixture::MakeAwakeUnit(const std::string& name, const std::string& tag,
                                                  const std::string& layer) {
  auto* unit = MakeUnit(name, tag, layer);
  // The layer is set again through the unit after it wakes, the same order the skill tests use for
  // their heroes.
  unit->AwakeCharacter();
  unit->SetLayers(layer);
  return unit;
}

}  // namespace UnitsTest
