/*
 * Gives a player's hero the item's buff by index, once until it is taken off again;
 * isPassiveActive records which of the three slots hold it.
 */
#include "items/ItemConcussionBombHeroBuff.h"

#include "units/Skill.h"
#include "units/SkillPosition.h"

void ItemConcussionBombHeroBuff::StartMe() {
  skill = GetComponent<Skill>();
  if (skill) skill->SetHero(PlayerHeroAt(0));
}

void ItemConcussionBombHeroBuff::ActivatePassive(int index) {
  Engine::GameObject* target = PlayerHeroAt(index);
  if (!target || index >= static_cast<int>(isPassiveActive.size()) || isPassiveActive[index]) return;
  isPassiveActive[index] = true;
  if (!skill) return;
  skill->ApplyEffectBuffAgent(target);
  skill->ApplyEffectCurrentAgent(target);
  LogPassive(target);
}

void ItemConcussionBombHeroBuff::DeactivatePassive(int index) {
  if (index < 0 || index >= static_cast<int>(isPassiveActive.size())) return;
  Engine::GameObject* target = PlayerHeroAt(index);
  if (target && skill) skill->RemoveBuff(target);
  // Cleared even when the hero or the skill is gone, so the slot can be activated again.
  isPassiveActive[index] = false;
}
