/*
 * Keeps a buff on the active heroes and repeats the item's instant part on them. StartMe fetches
 * the skill and starts the tick; ActivatePassive and DeactivatePassive change a hero's flag and
 * buff, and ApplyEffectCurrent reads the flags.
 */
#include "items/ItemHealthOverTimeHeroBuffPassive.h"

#include "platform/engine/GameObject.h"
#include "units/Skill.h"

namespace {
constexpr float kRenewal = 1.0f;
}  // namespace

void ItemHealthOverTimeHeroBuffPassive::StartMe() {
  // A second start would queue a second chain of ticks and double the rate of the effect.
  if (bStarted) return;
  bStarted = true;
  skill = GetComponent<Skill>();
  if (skill) skill->SetHero(PlayerHeroAt(0));
  Invoke(APPLY_EFFECT_CURRENT, kRenewal);
}

void ItemHealthOverTimeHeroBuffPassive::ActivatePassive(int index) {
  Engine::GameObject* target = PlayerHeroAt(index);
  if (!target || index >= static_cast<int>(isPassiveActive.size()) || isPassiveActive[index]) return;
  isPassiveActive[index] = true;
  if (!skill) return;
  skill->ApplyEffectBuffAgent(target);
  LogPassive(target);
}

void ItemHealthOverTimeHeroBuffPassive::DeactivatePassive(int index) {
  if (index < 0 || index >= static_cast<int>(isPassiveActive.size())) return;
  Engine::GameObject* target = PlayerHeroAt(index);
  if (target && skill) skill->RemoveBuff(target);
  isPassiveActive[index] = false;
}

void ItemHealthOverTimeHeroBuffPassive::ApplyEffectCurrent() {
  for (int place = 0; place < static_cast<int>(isPassiveActive.size()); ++place) {
    Engine::GameObject* target = PlayerHeroAt(place);
    if (isPassiveActive[place] && target && skill) skill->ApplyEffectCurrentAgent(target);
  }
  // Queued again even when no flag is set, so a hero activated later is picked up by the next
  // tick.
  Invoke(APPLY_EFFECT_CURRENT, kRenewal);
}
