/*
 * Gives an activated hero the item's buff and instant part, and takes the buff back on
 * deactivation. StartMe finds the skill used by both calls, and a flag for each hero's place makes
 * repeated activations do nothing until DeactivatePassive clears it.
 */
#include "items/ItemHeroBuffPassive.h"

#include "units/Skill.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

void ItemHeroBuffPassive::StartMe() {
  skill = GetComponent<Skill>();
  if (skill) skill->SetHero(PlayerHeroAt(0));
}

void ItemHeroBuffPassive::ActivatePassive(int index) {
  Engine::GameObject* target = PlayerHeroAt(index);
  if (!target || index >= static_cast<int>(isPassiveUsed.size()) || isPassiveUsed[index]) return;
  isPassiveUsed[index] = true;
  if (skillPosition) {
    skillPosition->SetPositions();
    skillPosition->canUseSkill = true;
  }
  if (skillTargets) skillTargets->SetCanUseSkill(true);
  if (!skill) return;
  skill->ApplyEffectBuffAgent(target);
  skill->ApplyEffectCurrentAgent(target);
  LogPassive(target);
}

void ItemHeroBuffPassive::DeactivatePassive(int index) {
  if (index < 0 || index >= static_cast<int>(isPassiveUsed.size())) return;
  Engine::GameObject* target = PlayerHeroAt(index);
  if (target && skill) skill->RemoveBuff(target);
  // Cleared even when the hero is gone, so the place can be activated again.
  isPassiveUsed[index] = false;
  if (skill) skill->ResetScriptz();
}
