/*
 * Keeps the units inside the skill's volume sorted into a red and a blue list. Stay events fill
 * the lists, and SetCanUseSkill gives the skill the same list objects, not copies, so emptying
 * them here empties the skill's view too. skillType decides when that happens: a standing area
 * clears at the hand-over, a one-shot skill in its next Update.
 */
#include "network/NetSkillTargets.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

void NetSkillTargets::FindParts() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  if (Engine::Transform* up = transform()->parent()) skill = up->GetComponent<NetSkill>();
}

void NetSkillTargets::Start() { FindParts(); }

void NetSkillTargets::SetCanUseSkill(bool canUse) {
  canUseSkill = canUse;
  if (!skill) return;
  skill->redTeam = redTeam;
  skill->blueTeam = blueTeam;
  // The clear also reaches the skill, which now shares these lists. Units still inside come back
  // with their next stay event, while those that have gone do not.
  if (skillType != NetSkill::typeSkill::Stay) return;
  redTeam->clear();
  blueTeam->clear();
}

void NetSkillTargets::ResetScript() {
  redTeam->clear();
  blueTeam->clear();
  timeToStop = 0;
  doTimer = false;
}

NetSkillTargets::UnitList& NetSkillTargets::GetEnemyTargets(int requesterLayer) {
  return SideLists::Enemies(requesterLayer, blueSideLayer, *blueTeam, *redTeam);
}

NetSkillTargets::UnitList& NetSkillTargets::GetAllyTargets(int requesterLayer) {
  return SideLists::Allies(requesterLayer, redSideLayer, *blueTeam, *redTeam);
}

// A one-shot skill's lists are emptied the frame after the hand-over (the skill holds the same
// lists) and refill from the units that stay in the volume.
void NetSkillTargets::Update() {
  if (skillType != NetSkill::typeSkill::Start) return;
  if (canUseSkill) {
    canUseSkill = false;
    redTeam->clear();
    blueTeam->clear();
    timeToStop = 0;
    doTimer = true;
  }
  if (!doTimer) return;
  timeToStop += Engine::Time::deltaTime();
  if (timeToStop <= kRestartSeconds) return;
  doTimer = false;
  timeToStop = 0;
}

void NetSkillTargets::OnTriggerStay(Engine::Collider* other) {
  if (!isActiveAndEnabled()) return;
  Engine::GameObject* unit = other->gameObject();
  // A unit on neither side gets no list and is ignored. Stay events repeat for as long as a unit
  // is inside, so the Holds check keeps it from being listed twice.
  UnitList* list = SideLists::ListOfSide(unit->layer(), blueSideLayer, redSideLayer, *blueTeam, *redTeam);
  if (list && !SideLists::Holds(*list, unit)) list->emplace_back(unit);
}

void NetSkillTargets::OnTriggerEnter(Engine::Collider* other) {
  if (!isActiveAndEnabled() || !skill) return;
  // A standing area learns of the unit through InsideRadius before the skill's scripts get the
  // message; a one-shot skill gets only the message.
  if (skillType == NetSkill::typeSkill::Stay) skill->InsideRadius(other->gameObject());
  skill->gameObject()->SendMessage(SET_TARGET_IN_AREA, other->transform(), Engine::SendMessageOptions::DontRequireReceiver);
}

// Leaving counts for a standing area only: a one-shot skill keeps a unit that left until its lists
// are emptied.
void NetSkillTargets::OnTriggerExit(Engine::Collider* other) {
  if (!isActiveAndEnabled() || skillType != NetSkill::typeSkill::Stay || !skill) return;
  Engine::GameObject* unit = other->gameObject();
  lastLeaving = unit;
  skill->OutOfRadius(unit);
  // The skill's lists are passed as well because they are the same objects as these only after a
  // hand-over. OutOfRadius runs earlier, while the unit is still listed.
  SideLists::RemoveLeaving(unit, *skill->redTeam, *skill->blueTeam, *redTeam, *blueTeam);
  skill->gameObject()->SendMessage(UNSET_TARGET_IN_AREA, other->transform(), Engine::SendMessageOptions::DontRequireReceiver);
}
