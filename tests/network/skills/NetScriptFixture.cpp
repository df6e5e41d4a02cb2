/*
 * Builds the scene the skill tests run in and drives it frame by frame. SetUp lays down the match,
 * the ground and the sound service; MakeHero and MakeEnemy then add units whose graph, anchors and
 * body are put on before the unit becomes active. Learn joins a skill to a hero's slot and starts
 * its script, after which Activate or UseThroughTheGraph begins a use. Both reset the one frame
 * counter that StepTo advances, so a test's scripts share a clock that restarts with the latest
 * use.
 */
#include "NetScriptFixture.h"

#include <gtest/gtest.h>

#include "network/ScopedNetworkRole.h"
#include "network/NetAttributesController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillPosition.h"
#include "platform/animation/Animation.h"
#include "platform/base/Json.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/MeshRenderer.h"
#include "skills/MindEaterSound.h"
#include "units/AudioManager.h"

namespace NetTest {

namespace {

// The networked unit's graph with the heroes' skill steps: a finished anticipation leads to
// "Skill", which calls ActivateSkill on "currentSkill" with "indexSkill" as the heroes' graphs do,
// and the end or failure of the skill leads back to "Idle". The scripts also read "SpawnPoint" and
// write "stunTime".
Engine::Json HeroSkillGraph() {
  // The text is parsed anew on each call, so the additions stay out of kNetUnitGraph. That text
  // has to bring the Skill and Stun states itself: this function rewrites the first and adds a
  // transition to the second, but creates neither.
  Engine::Json graph = Engine::Json::parse(kNetUnitGraph);
  graph["variables"].push_back({{"name", "SpawnPoint"}, {"type", "object"}});
  graph["variables"].push_back({{"name", "stunTime"}, {"type", "float"}});
  graph["events"].push_back("ToStun");
  graph["globalTransitions"].push_back({{"event", "FinishAnticipation"}, {"to", "Skill"}});
  graph["globalTransitions"].push_back({{"event", "ToStun"}, {"to", "Stun"}});
  for (Engine::Json& state : graph["states"]) {
    if (state["name"] != "Skill") continue;
    state["actions"] = Engine::Json::array({{{"type", "CallMethod"},
                                            {"target", {{"var", "currentSkill"}}},
                                            {"method", "ActivateSkill"},
                                            {"argument", {{"var", "indexSkill"}}},
                                            {"requireReceiver", false}}});
    state["transitions"] = Engine::Json::array({{{"event", "OnFinishedSkill"}, {"to", "Idle"}},
                                                {{"event", "OnFailSkill"}, {"to", "Idle"}}});
  }
  return graph;
}

// Gives `unit` the model of a hero template: the template's "Graphics" with its clips and effect
// children takes the place of the fixture's plain one.
void WearModel(Engine::GameObject& unit, const std::string& model) {
  auto loaded = Engine::Resources::LoadTemplate(model);
  // A fatal check leaves just this function, so after a failure here MakeHero goes on with the
  // plain model.
  ASSERT_TRUE(loaded) << model;
  auto* holder = Engine::GameObject::Create("model holder");
  // Made inactive before the copy goes under it, so the template's whole hero does not stand
  // active in the scene. Graphics is taken out of the copy and the rest goes with the holder.
  holder->SetActive(false);
  Engine::GameObject* copy = Engine::Object::Instantiate(loaded.get(), holder->transform());
  Engine::Transform* graphics = copy ? copy->transform()->Find("Graphics") : nullptr;
  ASSERT_TRUE(graphics) << model << " has no Graphics";
  // The plain child is destroyed at once and before the new one is attached, so a lookup of
  // Graphics by name cannot meet two.
  if (Engine::Transform* plain = unit.transform()->Find("Graphics")) Engine::Object::DestroyImmediate(plain->gameObject());
  // Has to come before the holder is destroyed, which would take Graphics with it.
  graphics->SetParent(unit.transform());
  graphics->SetLocalPosition({});
  Engine::Object::DestroyImmediate(holder);
}

void UseSkillGraph(Engine::GameObject& unit) {
  std::string error;
  auto definition = Engine::GraphLoader::Parse(HeroSkillGraph(), "networked hero skill test graph", error);
  ASSERT_TRUE(definition) << error;
  unit.GetComponent<Engine::BehaviourGraph>()->Load(definition);
}

}  // namespace

void NetScriptFixture::SetUp() {
  NetworkFixture::SetUp();
  MakeMatch();
  MakeGround();
  Engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
}

NetAttributesController* NetScriptFixture::MakeHero(const HeroOptions& options) {
  UnitOptions unit{.name = options.name, .layer = options.layer, .isPlayer = options.isPlayer, .at = options.at};
  unit.beforeActive = [&](Engine::GameObject& object) {
    UseSkillGraph(object);
    if (!options.model.empty()) WearModel(object, options.model);
    Engine::GameObject::Create("PivotRip", object.transform())->transform()->SetLocalPosition({0, 1, 0});
    Engine::GameObject::Create("skillTarget", object.transform());
    object.AddComponent<Engine::Rigidbody>()->isKinematic = true;
  };
  NetAttributesController* hero = MakeUnit(unit);
  if (!hero->PivotRip) hero->PivotRip = hero->transform()->Find("PivotRip");
  return hero;
}

NetAttributesController* NetScriptFixture::MakeEnemy(const std::string& name, Engine::Vector3 at, const std::string& layer) {
  UnitOptions unit{.name = name, .tag = "Minion", .layer = layer, .at = at};
  unit.beforeActive = [](Engine::GameObject& object) {
    UseSkillGraph(object);
    auto* body = object.AddComponent<Engine::BoxCollider>();
    // A height of 2 centred at 1 spans 0 to 2, so the box stands on the unit's root.
    body->size = {0.8f, 2, 0.8f};
    body->center = {0, 1, 0};
    object.AddComponent<Engine::Rigidbody>()->isKinematic = true;
    object.AddComponent<Engine::AudioSource>();
    Engine::GameObject::Create("PivotRip", object.transform())->transform()->SetLocalPosition({0, 1, 0});
  };
  NetAttributesController* enemy = MakeUnit(unit);
  enemy->PivotRip = enemy->transform()->Find("PivotRip");
  enemy->soundEffect = enemy->GetComponent<Engine::AudioSource>();
  return enemy;
}

// Level 1 is index 0, so one entry is enough in a script's per-level lists. StartMe follows the
// level and the slot, so both are in place when the script sets itself up.
void NetScriptFixture::Learn(NetAttributesController& hero, NetSkill& skill, int slot) {
  hero.skillController->skillLevels[slot] = 1;
  skill.indexLevel = 0;
  Slot(hero, skill, slot);
  skill.gameObject()->SendMessage("StartMe", Engine::SendMessageOptions::DontRequireReceiver);
  Frames(1);  // the skill's first frame clears its index, as a match's first frame does
}

// The index must be written after Learn's frame, which clears it, and before ActivateSkill,
// because a script whose recorded index is -1 does not start.
void NetScriptFixture::Activate(NetSkillScript& script, int slot) {
  if (script.skill) script.skill->indexSkill = slot;
  elapsedFrames_ = 0;
  script.ActivateSkill(slot);
}

bool NetScriptFixture::UseThroughTheGraph(NetAttributesController& hero, int slot, NetSkillScript& script,
                                          const std::function<void(NetSkill&)>& aim) {
  // The server role lasts until this function returns; the test's later StepTo calls run outside
  // it.
  ScopedNetworkRole server(NetworkRole::Server);
  hero.skillController->UseSkill(slot);
  if (!script.skill || !script.skill->didStartAnticipation) return false;
  aim(*script.skill);
  // Counting begins at the aim, so later StepTo times include the frames the graph takes to reach
  // the script.
  elapsedFrames_ = 0;
  for (int frame = 0; frame < 60 && !script.isUsed; ++frame) {
    Frames(1);
    ++elapsedFrames_;
  }
  return script.isUsed;
}

void NetScriptFixture::StepTo(float seconds) {
  // Rounds to the nearest frame: 1.98 s is 118.8, so frame 119. The target is absolute, so a time
  // already reached runs no frame.
  const int target = static_cast<int>(seconds * 60.0f + 0.5f);
  while (elapsedFrames_ < target) {
    Frames(1);
    ++elapsedFrames_;
  }
}

Engine::GameObject* NetScriptFixture::Effect(const std::string& name, Engine::Transform* parent) {
  auto* effect = Engine::GameObject::Create(name, parent);
  effect->AddComponent<Engine::MeshRenderer>();
  return effect;
}

Engine::Animation* NetScriptFixture::Clips(Engine::GameObject& object, std::initializer_list<const char*> clips) {
  auto* animation = object.GetComponent<Engine::Animation>();
  // An animation already on the object is reused, so the clips it holds are added to and not
  // replaced by a second component.
  if (!animation) animation = object.AddComponent<Engine::Animation>();
  for (const char* name : clips) {
    Engine::AnimationClip clip;
    clip.name = name;
    animation->AddClip(clip);
  }
  return animation;
}

Engine::RenderComponent* NetScriptFixture::RendererOf(Engine::GameObject* object) {
  return object ? object->GetComponent<Engine::RenderComponent>() : nullptr;
}

Engine::AudioSource* NetScriptFixture::AimSourceOf(NetSkill& skill) {
  return skill.skillPosition ? skill.skillPosition->GetComponent<Engine::AudioSource>() : nullptr;
}

// An index outside the list gives false, so an expectation of silence also holds for a wrong
// index.
bool NetScriptFixture::Playing(const NetSkill& skill, Engine::AudioSource* source, int index) {
  return index >= 0 && index < static_cast<int>(skill.sounds.size()) && SourceHoldsSound(source, skill.sounds[index]);
}

}  // namespace NetTest
