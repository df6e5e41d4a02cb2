/*
 * Runs a use as a chain of timers: activation queues the first application and the end, each
 * application queues the next, and the end pass parks the item and clears the chain. Meanwhile
 * SetTarget and UnsetTarget give pool visuals to units and take them back. isUsed spans the whole
 * use and refuses a second one.
 */
#include "items/ItemAreaHealthOverTime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
constexpr float kRenewal = 1.0f;
// With timeToFinish 3 the applications fall at 0.2, 1.2, 2.2 and 3.2 s, the end at 3.25 s, and
// 3.35 s is reported.
constexpr float kEndMargin = 0.25f;
constexpr float kCooldownMargin = 0.35f;
}  // namespace

void ItemAreaHealthOverTime::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  skillIndex = indexSkill;
  isUsed = true;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kFirstPass);
  Invoke(SKILL_PASS_2, timeToFinish + kEndMargin);
  ReleaseHero();
  SetAreaScale(Engine::Vector3::zero());
  PutVisualOnUser();
  ShowVisual(FX1.get(), false, true);
  Report(skillIndex, indexSkill, timeToFinish + kCooldownMargin);
  StartAreaTween();
}

void ItemAreaHealthOverTime::SetTarget(Engine::Transform* targ) {
  if (Admits(targ)) HandOut(targ, false);
}

void ItemAreaHealthOverTime::UnsetTarget(Engine::Transform* targ) { Release(targ); }

void ItemAreaHealthOverTime::SkillPass1() {
  if (!isUsed) return;
  if (skillPosition) skillPosition->SetPositions();
  if (skill) skill->ApplyEffectCurrent();
  Invoke(SKILL_PASS_1, kRenewal);
}

void ItemAreaHealthOverTime::SkillPass2() {
  Park();
  ReleaseHero();
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemAreaHealthOverTime::ResetScript() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  if (FX1) {
    HideVisual(FX1.get());
    FX1->transform()->SetParent(transform(), false);
    FX1->transform()->SetLocalPosition(disposePosition);
  }
  ResetPool();
  // Drops the renewal that SkillPass1 has already queued.
  CancelInvoke();
  isUsed = false;
}
