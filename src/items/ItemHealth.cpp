/*
 * Runs one area heal as a chain of timed calls. ActivateSkill shows the visuals and queues
 * SkillPass1, which applies the effect and queues SkillPass2 after timeToFinish, which cleans up
 * through ResetScript. isUsed spans the whole chain and turns away a second activation.
 */
#include "items/ItemHealth.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
// Does not depend on timeToFinish. The use itself lasts 0.2 s plus timeToFinish, and isUsed holds
// until then.
constexpr float kCooldown = 1.0f;
}  // namespace

void ItemHealth::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("FX", FX);
}

std::vector<Engine::GameObject*> ItemHealth::TintedVisuals() const {
  std::vector<Engine::GameObject*> visuals;
  for (const auto& visual : FX) visuals.push_back(visual.get());
  return visuals;
}

void ItemHealth::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  isUsed = true;
  skillIndex = indexSkill;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) skillPosition->SetPositions();
  for (const auto& visual : FX) ShowVisual(visual.get(), true);
  Invoke(SKILL_PASS_1, kFirstPass);
  Report(skillIndex, indexSkill, kCooldown);
  StartAreaTween();
}

void ItemHealth::SkillPass1() {
  if (!isUsed) return;
  if (skill) skill->ApplyEffectCurrent();
  if (skillPosition) skillPosition->SetPositions();
  ReleaseHero();
  Invoke(SKILL_PASS_2, timeToFinish);
}

void ItemHealth::SkillPass2() {
  Park();
  ReleaseHero();
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemHealth::ResetScript() {
  isUsed = false;
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  for (const auto& visual : FX) HideRenderers(visual.get());
  // Drops queued passes, so that a reset in mid-use leaves none to fire into the next use.
  CancelInvoke();
}
