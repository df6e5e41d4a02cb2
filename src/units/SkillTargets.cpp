/*
 * Units that pass the layer and validity tests join a blue or a red list while they overlap the
 * trigger. SetCanUseSkill shares both lists with the skill by pointer, so later additions and
 * clears here show up on the skill's side too. For the Start kind the next Update consumes the
 * cast, empties the lists and starts a short timer; the Stay kind empties them at the hand-over
 * and removes units as they leave.
 */
#include "units/SkillTargets.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"
#include "units/SideLists.h"

namespace {
constexpr float kRestartTimerSeconds = 0.5f;

// The unit component may sit on the collider's own object or on a parent. No unit or no graph
// counts as not valid.
bool IsValidUnit(Engine::GameObject* object) {
  auto* unit = object->GetComponent<AttributesController>();
  if (!unit) unit = object->GetComponentInParent<AttributesController>();
  Engine::BehaviourGraph* graph = unit ? unit->behavior() : nullptr;
  return graph && graph->GetBool(SkillTargets::IS_VALID);
}
}  // namespace

void SkillTargets::FindLayers() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
}

void SkillTargets::Awake() {
  FindLayers();
  if (Engine::Transform* up = transform()->parent()) skill = up->GetComponent<Skill>();
}

void SkillTargets::Start() {
  FindLayers();
  // Repeated from Awake, so a parent given in between is picked up; without a parent the earlier
  // skill stays.
  if (Engine::Transform* up = transform()->parent()) skill = up->GetComponent<Skill>();
}

void SkillTargets::SetTargets(Engine::GameObject*, Engine::GameObject* newHero) { hero = newHero; }

int SkillTargets::heroLayer() const {
  // The skill's own hero takes precedence over the one given to SetTargets; -1 means neither is
  // known.
  if (skill && skill->hero) return skill->hero->layer();
  return hero ? hero->layer() : -1;
}

void SkillTargets::SetCanUseSkill(bool canUse) {
  canUseSkill = canUse;
  Wake();
  if (!skill) return;
  skill->redTeam = redTeam;
  skill->blueTeam = blueTeam;
  // The skill already points at these same lists, so it sees them emptied and then refilled by
  // OnTriggerStay.
  if (skillType == Skill::typeSkill::Stay) {
    redTeam->clear();
    blueTeam->clear();
  }
}

void SkillTargets::RestartLists() {
  redTeam->clear();
  blueTeam->clear();
  timeToStop = 0;
  doTimer = true;
}

// Unlike RestartLists this leaves the timer off; canUseSkill keeps its value.
void SkillTargets::ResetScript() {
  redTeam->clear();
  blueTeam->clear();
  doTimer = false;
  timeToStop = 0;
}

SkillTargets::UnitList& SkillTargets::GetEnemyTargets(int requesterLayer) {
  return SideLists::Enemies(requesterLayer, blueSideLayer, *blueTeam, *redTeam);
}
SkillTargets::UnitList& SkillTargets::GetEnemyTargets() { return GetEnemyTargets(heroLayer()); }
SkillTargets::UnitList& SkillTargets::GetAllyTargets(int requesterLayer) {
  return SideLists::Allies(requesterLayer, redSideLayer, *blueTeam, *redTeam);
}
SkillTargets::UnitList& SkillTargets::GetAllyTargets() { return GetAllyTargets(heroLayer()); }

void SkillTargets::Update() {
  if (doTimer) {
    // The timer runs before the cast test, so a restart in this frame begins counting in the next
    // one. With 0.2 s frames it ends on the third, at 0.6.
    timeToStop += Engine::Time::deltaTime();
    if (timeToStop >= kRestartTimerSeconds) doTimer = false;
  }
  if (skillType == Skill::typeSkill::Start && canUseSkill) {
    canUseSkill = false;
    RestartLists();
  }
  // Nothing timed and no cast to gather for: SetCanUseSkill or a new kind gives it work again.
  if (!doTimer && !(skillType == Skill::typeSkill::Start && canUseSkill)) Idle();
}

// A stay only gathers units of the two sides; an area spends most of its stays on the range
// volumes and scenery it overlaps. Until the layers are known every stay counts.
uint32_t SkillTargets::TriggerStayLayers() const {
  if (blueSideLayer < 0 || redSideLayer < 0) return ~uint32_t{0};
  return static_cast<uint32_t>(Engine::LayerMask::FromLayer(blueSideLayer) | Engine::LayerMask::FromLayer(redSideLayer));
}

void SkillTargets::OnTriggerStay(Engine::Collider* other) {
  Engine::GameObject* object = other->gameObject();
  UnitList* list = SideLists::ListOfSide(object->layer(), blueSideLayer, redSideLayer, *blueTeam, *redTeam);
  // Stay events repeat for the same collider, so Holds keeps a unit from being listed twice.
  // Validity is tested only on entry to the list: a unit that turns invalid later is not dropped
  // here.
  if (!list || SideLists::Holds(*list, object) || !IsValidUnit(object)) return;
  list->emplace_back(object);
}

void SkillTargets::OnTriggerEnter(Engine::Collider* other) {
  Engine::GameObject* object = other->gameObject();
  if (skillType == Skill::typeSkill::Stay && skill) skill->InsideRadius(object);
  if (skill) skill->gameObject()->SendMessage(SET_TARGET_IN_AREA, other->transform(), Engine::SendMessageOptions::DontRequireReceiver);
}

void SkillTargets::OnTriggerExit(Engine::Collider* other) {
  if (skillType != Skill::typeSkill::Stay) return;
  Engine::GameObject* object = other->gameObject();
  otherObject = object;
  // The skill's lists are passed beside this object's own because they are the same ones only
  // after a SetCanUseSkill call.
  if (skill) SideLists::RemoveLeaving(object, *skill->redTeam, *skill->blueTeam, *redTeam, *blueTeam);
  if (skill) {
    skill->OutOfRadius(object);
    skill->gameObject()->SendMessage(UNSET_TARGET_IN_AREA, other->transform(), Engine::SendMessageOptions::DontRequireReceiver);
  }
}
