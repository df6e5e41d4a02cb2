/*
 * Keeps a heal over time going in an area. SkillPass1 applies it and queues itself again, while
 * SkillPass2, queued once at activation, ends the use. The loop has no counter: it stops because
 * ResetScript cancels the queued call and clears isUsed.
 */
#include "items/ItemHealthOverTime.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
constexpr float kRenewal = 1.0f;
constexpr float kEndMargin = 0.25f;
constexpr float kCooldownMargin = 0.35f;
}  // namespace

void ItemHealthOverTime::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("FX1", FX1);
  r.Field("FX2", FX2);
}

void ItemHealthOverTime::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  skillIndex = indexSkill;
  isUsed = true;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  Invoke(SKILL_PASS_1, kFirstPass);
  // With a timeToFinish of 3 s the heal is applied at 0.2, 1.2, 2.2 and 3.2 s and the use ends at
  // 3.25 s. The margin is longer than the first delay, which lets that last renewal run.
  Invoke(SKILL_PASS_2, timeToFinish + kEndMargin);
  ReleaseHero();
  ShowVisual(FX1.get());
  ShowVisual(FX2.get());
  Report(skillIndex, indexSkill, timeToFinish + kCooldownMargin);
  StartAreaTween();
}

void ItemHealthOverTime::SkillPass1() {
  if (!isUsed) return;
  if (skillPosition) skillPosition->SetPositions();
  ShowVisual(FX2.get());
  if (skill) skill->ApplyHealthOverTime();
  Invoke(SKILL_PASS_1, kRenewal);
}

void ItemHealthOverTime::SkillPass2() {
  Park();
  ReleaseHero();
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemHealthOverTime::ResetScript() {
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  HideRenderers(FX1.get());
  HideRenderers(FX2.get());
  CancelInvoke();
  isUsed = false;
}
