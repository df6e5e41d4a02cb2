#include "items/ItemAreaBuff.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/Skill.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
constexpr float kEndMargin = 0.25f;
constexpr float kCooldownMargin = 0.35f;
}  // namespace

void ItemAreaBuff::OnAwake() {
  // The last effect alone decides which side gets visuals.
  if (!skill) return;
  for (const auto& effect : skill->effects) {
    if (!effect) continue;
    affectAllies = effect->targetType == SkillEffect::typeTarget::AllyTeam;
    affectEnemies = effect->targetType == SkillEffect::typeTarget::EnemyTeam;
  }
}

void ItemAreaBuff::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  skillIndex = indexSkill;
  isUsed = true;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kFirstPass);
  Invoke(SKILL_PASS_2, timeToFinish + kEndMargin);
  ReleaseHero();
  PutVisualOnUser();
  Report(skillIndex, indexSkill, timeToFinish + kCooldownMargin);
  ShowVisual(FX1.get(), false, true);
  StartAreaTween();
}

void ItemAreaBuff::SetTarget(Engine::Transform* targ) {
  if (Admits(targ)) HandOut(targ, false);
}

void ItemAreaBuff::UnsetTarget(Engine::Transform* targ) { Release(targ); }

void ItemAreaBuff::SkillPass1() {
  if (skillPosition) skillPosition->SetPositions();
}

void ItemAreaBuff::SkillPass2() {
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemAreaBuff::ResetScript() {
  isUsed = false;
  CancelInvoke();
  if (skillPosition) skillPosition->updatePosition = false;
  ReleaseHero();
  Park(disposePosition);
  if (FX1) {
    HideVisual(FX1.get());
    FX1->transform()->SetParent(transform(), true);
  }
  SetAreaScale(Engine::Vector3::zero());
  ResetPool();
}
