/*
 * Varies the teleport in two ways: the finish time comes from a list indexed by the skill's level,
 * and a buff can be switched on and off per player hero. The flags in isPassiveActive record which
 * heroes have been given the buff, so that it is not applied twice.
 */
#include "items/ItemTeleportHeroBuffPassive.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "units/Skill.h"
#include "units/SkillPosition.h"

void ItemTeleportHeroBuffPassive::ReflectTimeToFinish(Engine::Reflector& r) {
  r.Field("timeToFinish", timeToFinishPerLevel);
}

float ItemTeleportHeroBuffPassive::FinishTime() const {
  if (timeToFinishPerLevel.empty()) return 0;
  const int level = skill ? skill->indexLevel : 0;
  // A level outside the list uses the nearest entry: with three entries, level 5 reads index 2.
  return timeToFinishPerLevel[std::clamp(level, 0, static_cast<int>(timeToFinishPerLevel.size()) - 1)];
}

void ItemTeleportHeroBuffPassive::StartMe() {
  skill = GetComponent<Skill>();
  if (skill) skill->SetHero(PlayerHeroAt(0));
  if (skill) hero = skill->hero;
}

void ItemTeleportHeroBuffPassive::ActivatePassive(int index) {
  Engine::GameObject* target = PlayerHeroAt(index);
  if (!target || index >= static_cast<int>(isPassiveActive.size()) || isPassiveActive[index]) return;
  isPassiveActive[index] = true;
  if (!skill) return;
  skill->ApplyEffectBuffAgent(target);
  skill->ApplyEffectCurrentAgent(target);
  LogPassive(target);
}

void ItemTeleportHeroBuffPassive::DeactivatePassive(int index) {
  if (index < 0 || index >= static_cast<int>(isPassiveActive.size())) return;
  Engine::GameObject* target = PlayerHeroAt(index);
  if (target && skill) skill->RemoveBuff(target);
  // Cleared even when the hero is gone, so the passive can be activated for that index later.
  isPassiveActive[index] = false;
}
