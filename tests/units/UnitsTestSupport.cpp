#include "UnitsTestSupport.h"

#include "config/Constants.h"
#include "config/Profile.h"
#include "platform/animation/AnimationComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Resources.h"
#include "platform/graph/GraphComponents.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/nav/NavComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/rendering/RenderingComponents.h"
#include "platform/storage/PlayerPrefs.h"
#include "units/AudioManager.h"
#include "units/DamageTableData.h"
#include "units/UnitServices.h"
#include "units/UnitsComponents.h"

namespace UnitsTest {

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
  static const bool registered = [] {
    auto& registry = Engine::ComponentRegistry::instance();
    Engine::RegisterGraphComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterPhysicsComponents(registry);
    Engine::RegisterNavComponents(registry);
    Engine::RegisterRenderingComponents(registry);
    RegisterUnitsComponents(registry);
    registry.Register<FakeSkillSlots>("FakeSkillSlots");
    return true;
  }();
  (void)registered;
  Engine::EngineLoop::ResetAll();
  Engine::PlayerPrefs::DeleteAll();
  Profile::Destroy();
  UnitServices::Reset();
  DamageTableData::ResetForTests();
  loop_ = std::make_unique<Engine::EngineLoop>(true);
  loop_->AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
}

void UnitsFixture::TearDown() {
  loop_.reset();
  Engine::EngineLoop::ResetAll();
  Engine::Resources::UnloadUnusedAssets();
  Engine::GraphLibrary::Clear();
  UnitServices::Reset();
  DamageTableData::ResetForTests();
  Profile::Destroy();
  Engine::PlayerPrefs::DeleteAll();
}

void UnitsFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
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
  graph->Load(definition);
  auto* unit = object->AddComponent<AttributesController>();
  unit->hpMax = unit->hpCurrent = 500;
  unit->armor = 0;
  return unit;
}

AttributesController* UnitsFixture::MakeAwakeUnit(const std::string& name, const std::string& tag,
                                                  const std::string& layer) {
  auto* unit = MakeUnit(name, tag, layer);
  unit->AwakeCharacter();
  unit->SetLayers(layer);
  return unit;
}

}  // namespace UnitsTest
