/*
 * Builds the heroes and skills that the skill tests cast with. SetUp makes the recording script
 * callable by name, MakeHero gives a unit the graph below, and MakeSkill assembles a skill with
 * its aim and one effect. The two are made separately: a test has to put the skill into a slot of
 * the hero's controller before it can be cast.
 */
#include "SkillTestSupport.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/GraphDefinition.h"

namespace UnitsTest {

// Entering "Skill" calls ActivateSkill on the object in "currentSkill" with "indexSkill" as
// argument, so a cast must set both before it sends "FinishAnticipation". "ZeroHP" and "ToStun"
// are global and work from any state. "Stun" and "Dead" have no transitions of their own.
const char* const kSkillHeroGraph = R"({
  "start": "Idle",
  "events": ["ZeroHP", "EndDead", "InvalidOpponent", "ToStun", "OnTapSkill", "FinishAnticipation",
             "OutOfSkillRange", "OnSkillRange", "OnFinishedSkill", "OnFailSkill", "Respawned"],
  "variables": [
    {"name": "isValid", "type": "bool", "value": true},
    {"name": "isDead", "type": "bool"},
    {"name": "damage", "type": "int"},
    {"name": "indexSkill", "type": "int"},
    {"name": "myLayer", "type": "int"},
    {"name": "stunTime", "type": "float"},
    {"name": "statistics", "type": "object"},
    {"name": "target", "type": "object"},
    {"name": "characterModel", "type": "object"},
    {"name": "currentSkill", "type": "object"},
    {"name": "Opponent", "type": "object"}
  ],
  "globalTransitions": [{"event": "ZeroHP", "to": "Dead"}, {"event": "ToStun", "to": "Stun"}],
  "states": [
    {"name": "Idle", "transitions": [{"event": "OnTapSkill", "to": "Skill Anticipation"}]},
    {"name": "Stun"},
    {"name": "Skill Anticipation", "transitions": [
      {"event": "FinishAnticipation", "to": "Skill"}, {"event": "OutOfSkillRange", "to": "ChaseSkill"},
      {"event": "OnFailSkill", "to": "Idle"}, {"event": "InvalidOpponent", "to": "Idle"}]},
    {"name": "ChaseSkill", "transitions": [{"event": "OnSkillRange", "to": "Skill"}, {"event": "OnFailSkill", "to": "Idle"},
                                      {"event": "InvalidOpponent", "to": "Idle"}]},
    {"name": "Skill", "actions": [
      {"type": "CallMethod", "target": {"var": "currentSkill"}, "method": "ActivateSkill",
       "argument": {"var": "indexSkill"}, "requireReceiver": false}],
     "transitions": [{"event": "OnFinishedSkill", "to": "Idle"}, {"event": "InvalidOpponent", "to": "Idle"}]},
    {"name": "Dead", "actions": [{"type": "SetVariable", "variable": "isValid", "value": false}]}
  ]
})";

void SkillFixture::SetUp() {
  UnitsFixture::SetUp();
  // The graph finds methods by their text name, so the names here must match the ones the graph
  // and the skill code send.
  Engine::ComponentRegistry::instance()
      .Register<RecordingScript>("RecordingScript")
      .Method("StartMe", &RecordingScript::StartMe)
      .Method("ActivateSkill", &RecordingScript::ActivateSkill)
      .Method("ResetScript", &RecordingScript::ResetScript)
      .Method("SetTarget", &RecordingScript::SetTarget)
      .Method("UnsetTarget", &RecordingScript::UnsetTarget);
}

SkillParts SkillFixture::MakeSkill(Skill::typePosition type, const std::function<void(SkillEffect&)>& configure) {
  SkillParts parts;
  parts.root = Engine::GameObject::Create("SkillRoot");
  // The skill starts far from the origin, so its area does not touch units there before it is
  // placed.
  parts.root->transform()->SetPosition({5000, 0, 0});
  auto* skillObject = Engine::GameObject::Create("SkillObject", parts.root->transform());
  // The tree is put together while switched off and switched on last, so the skill starts with its
  // children, type and script in place.
  skillObject->SetActive(false);
  auto* aim = Engine::GameObject::Create("Aim", skillObject->transform());
  aim->transform()->SetLocalScale({2, 2, 2});
  parts.position = aim->AddComponent<SkillPosition>();
  parts.targets = aim->AddComponent<SkillTargets>();
  auto* effects = Engine::GameObject::Create("Effects", skillObject->transform());
  auto* effectObject = Engine::GameObject::Create("Effect", effects->transform());
  parts.effect = effectObject->AddComponent<SkillEffect>();
  // The default argument is an empty function, and calling that would throw, hence the test.
  if (configure) configure(*parts.effect);
  parts.skill = skillObject->AddComponent<Skill>();
  parts.skill->positionType = type;
  parts.script = skillObject->AddComponent<RecordingScript>();
  skillObject->SetActive(true);
  return parts;
}

AttributesController* SkillFixture::MakeHero(const std::string& name, const std::string& layer) {
  auto* object = Engine::GameObject::Create(name);
  object->SetTag("Hero");
  object->SetLayer(Engine::LayerMask::NameToLayer(layer));
  auto* graph = object->AddComponent<Engine::BehaviourGraph>();
  std::string error;
  auto definition = Engine::GraphLoader::ParseText(kSkillHeroGraph, "skill hero graph", error);
  // The function returns a value, which rules out the ASSERT macros; a broken graph is reported
  // here with its parse error.
  EXPECT_TRUE(definition) << error;
  // The graph is loaded before the controller and the unit are added, so both are created next to
  // a working graph.
  graph->Load(definition);
  object->AddComponent<SkillController>();
  auto* unit = object->AddComponent<AttributesController>();
  unit->characterType = CharacterType::Hero;
  unit->hpMax = unit->hpCurrent = 500;
  return unit;
}

}  // namespace UnitsTest
