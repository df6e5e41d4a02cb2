#include "skills/SkillScript.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillSlots.h"
#include "units/SkillTargets.h"

void SkillScript::Reflect(Engine::Reflector& r) { r.Field("cooldown", cooldown); }

void SkillScript::StartMe() {
  if (bStarted) return;
  skill = GetComponent<Skill>();
  skillTargets = gameObject()->GetComponentInChildren<SkillTargets>(true);
  skillPosition = gameObject()->GetComponentInChildren<SkillPosition>(true);
  if (skill) hero = skill->hero;
  if (hero) {
    heroAttributes = hero->GetComponent<AttributesController>();
    if (Engine::Transform* graphics = hero->transform()->Find("Graphics")) {
      heroAnimation = graphics->GetComponent<Engine::Animation>();
    }
  }
  myTransform = transform();
  bStarted = true;
  OnStartMe();
}

void SkillScript::ActivateSkill(int indexSkill) {
  if (!skill || indexSkill != skill->indexSkill || isUsed) return;
  if (heroAttributes && heroAttributes->skillController) {
    heroAttributes->skillController->SetState(indexSkill, SkillSlotState::Using);
  }
  isUsed = true;
  timeToSkill = 0;
  if (skillPosition) skillPosition->SetPositions();
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  OnActivate();
}

void SkillScript::Update() {
  if (!isUsed) return;
  timeToSkill += Engine::Time::deltaTime();
  OnRunning();
}

void SkillScript::ReleaseHero() {
  if (skill) skill->exitSkillState = true;
}

float SkillScript::CurrentCooldown() const {
  if (cooldown.empty() || !skill) return 0;
  const int index = std::clamp(skill->indexLevel, 0, static_cast<int>(cooldown.size()) - 1);
  return cooldown[index];
}

void SkillScript::ResetScript() {
  if (!isUsed) {
    if (skill) skill->FailSKill();
    return;
  }
  OnReset();
  transform()->SetPosition(parking);
  if (heroAttributes && skill) heroAttributes->SetCooldown(skill->indexSkill, CurrentCooldown());
  if (skill) skill->ResetScriptz();
  timeToSkill = 0;
  isUsed = false;
}
