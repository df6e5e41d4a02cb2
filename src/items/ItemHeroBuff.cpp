/*
 * Buffs the user hero through a chain of timed calls. ActivateSkill shows the visuals and queues
 * SkillPass1, which applies the buff and queues SkillPass2, which removes it and resets the item.
 * Without a hero the chain still runs to its end but buffs nobody.
 */
#include "items/ItemHeroBuff.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace {
constexpr float kFirstPass = 0.2f;
constexpr float kCooldownMargin = 0.35f;
}  // namespace

void ItemHeroBuff::Reflect(Engine::Reflector& r) {
  ItemScript::Reflect(r);
  r.Field("FX", FX);
}

void ItemHeroBuff::OnAwake() {
  // The passes apply and remove the buff through this field, not through skill->hero.
  if (skill) hero = skill->hero;
}

std::vector<Engine::GameObject*> ItemHeroBuff::TintedVisuals() const {
  std::vector<Engine::GameObject*> visuals;
  for (const auto& visual : FX) visuals.push_back(visual.get());
  return visuals;
}

void ItemHeroBuff::ActivateSkill(int indexSkill) {
  if (isUsed) return;
  isUsed = true;
  skillIndex = indexSkill;
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (skillPosition) {
    skillPosition->SetPositions();
    skillPosition->canUseSkill = true;
  }
  for (const auto& visual : FX) ShowVisual(visual.get(), true);
  // With a timeToFinish of 5 s the buff lasts from 0.2 s to 5.2 s and the cooldown is 5.35 s, so
  // the item is free 0.15 s before its slot.
  Report(skillIndex, indexSkill, timeToFinish + kCooldownMargin);
  Invoke(SKILL_PASS_1, kFirstPass);
}

void ItemHeroBuff::SkillPass1() {
  if (!isUsed) return;
  if (skill && hero) skill->ApplyEffectBuffAgent(hero.get());
  if (skillPosition) skillPosition->SetPositions();
  ReleaseHero();
  Invoke(SKILL_PASS_2, timeToFinish);
}

void ItemHeroBuff::SkillPass2() {
  if (skill && hero) skill->RemoveBuff(hero.get());
  Park();
  ReleaseHero();
  if (skill) skill->ResetScriptz();
  ResetScript();
}

void ItemHeroBuff::ResetScript() {
  isUsed = false;
  if (skillPosition) skillPosition->updatePosition = false;
  Park();
  for (const auto& visual : FX) HideRenderers(visual.get());
  CancelInvoke();
}
