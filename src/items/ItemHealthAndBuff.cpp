/*
 * Applies a heal and a buff together after a delay. ActivateSkill queues both passes up front:
 * SkillPass1 applies the effects, and SkillPass2 cleans up timeToFinish later through ResetScript,
 * which also cancels whatever is still queued.
 */
#include "items/ItemHealthAndBuff.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kCooldownMargin = 0.1f;
}  // namespace

void ItemHealthAndBuff::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("FX1", FX1);
  r.Field("FX2", FX2);
  r.Field("delayToActivate", delayToActivate);
}

void ItemHealthAndBuff::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  isUsed = true;
  skillIndex = indexSkill;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  ShowVisual(FX1.get());
  ShowVisual(FX2.get());
  Invoke(SKILL_PASS_1, delayToActivate);
  Invoke(SKILL_PASS_2, delayToActivate + timeToFinish);
  ReleaseHero();
  // With the default delay of 0.25 s and a timeToFinish of 3 s, the passes run at 0.25 s and 3.25
  // s and the cooldown is 3.35 s, so isUsed is cleared before the slot is ready.
  Report(skillIndex, indexSkill, delayToActivate + timeToFinish + kCooldownMargin);
}

void ItemHealthAndBuff::SkillPass1() {
  if (!isUsed) return;
  if (skillPosition) skillPosition->SetPositions();
  ShowVisual(FX2.get());
  if (!skill) return;
  skill->ApplyEffectCurrent();
  skill->ApplyEffectBuff();
}

void ItemHealthAndBuff::SkillPass2() {
  Park();
  ReleaseHero();
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemHealthAndBuff::ResetScript() {
  HideVisual(FX1.get(), true);
  HideVisual(FX2.get(), true);
  isUsed = false;
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  CancelInvoke();
}
