/*
 * Levels a unit up, passes its figures on to the parts that use them, and steps its skill
 * cooldowns. A level gain runs from IncreaseLevel through IncreaseStats to IncreaseAttributes, and
 * the interface, profile and listeners are told after the figures have changed. The Refresh
 * methods copy stats into range spheres, health, graph and movement agents; those for damage and
 * movement remember what they last worked from, so unchanged input costs little. Skill levels and
 * states live in skillController, while the times live in cooldownSkills and cooldownToCast, which
 * SetCooldown starts and SkillSlotUpkeep advances.
 */
#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "config/MapInfoLoader.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Mathf.h"
#include "platform/base/SameBits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/SphereCollider.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/HealthManager.h"
#include "units/SkillSlots.h"
#include "units/SteeringAgentComponent.h"
#include "units/UnitRules.h"
#include "units/UnitServices.h"

namespace {

// Share of a slot's levels already learned, as a bar fill: level 2 of 4 gives 0.5. The casts keep
// the division from truncating to 0, and a slot with no levels gives 0 instead of dividing by
// zero.
float LevelFill(const SkillSlots& slots, int slot) {
  const int maximum = slots.maxLevel(slot);
  return maximum > 0 ? static_cast<float>(slots.level(slot)) / static_cast<float>(maximum) : 0.0f;
}

}  // namespace

// Units and hero records share one experience curve.
float AttributesController::ExperienceThreshold(int level, float exponent) {
  return HeroStats::XpForLevel(level, exponent);
}

// Climbs one level at a time so that each step applies its own stat gains and notifications: from
// 3 to 5 calls IncreaseLevel twice. A goal at or below the current level does nothing, so this
// cannot lower a level.
void AttributesController::SetLevel(int level) {
  const int goal = std::clamp(level, 0, Constants::MAX_LEVEL);
  for (int current = levelCurrent; current < goal; ++current) IncreaseLevel();
}

// Stats go first, because the label, portrait, saved record and listeners below all read the new
// levelCurrent. The cap here holds for units with a heroSlot of 1 or more; others are capped only
// when they come through SetLevel.
void AttributesController::IncreaseLevel() {
  if (heroSlot >= 1 && levelCurrent >= Constants::MAX_LEVEL) return;
  IncreaseStats();
  if (isHero()) {
    if (Engine::Transform* effect = transform()->Find("Graphics/levelup")) {
      effect->gameObject()->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
    RefreshLevelLabel();
    if (heroSlot == 1) UnitServices::playerControl().portraitLevel(heroSlot, levelCurrent);
    if (isPlayer && skillController) {
      for (int slot = 0; slot < SkillSlots::kSlots; ++slot) {
        UnitServices::playerControl().setSkillLevelUpButton(slot, skillController->CheckLevelUp(slot));
      }
    }
    if (isPlayer && soundEffect && AudioManager::instance) {
      AudioManager::instance->Play(soundEffect.get(), AudioManager::LoadClip(levelUpAudio), false);
    }
    if (heroSlot == 1 && !MapInfoLoader::TutorialOrTryHero()) SaveXpLevel();
    CheckLevelUpMessages();
  }
  // Levels gained before bAwakened is set raise no level-up feedback, though the listeners of
  // onLevelUp still hear of them.
  if (bAwakened) {
    bLeveledUp = true;
    UnitServices::playerControl().feedbackLevelUp();
  }
  onLevelUp.Invoke(levelCurrent);
}

// The level is counted up before IncreaseAttributes, which derives the next experience threshold
// from it. Health is then handed over as the new maximum with its buff, followed by the current
// value.
void AttributesController::IncreaseStats() {
  ++levelCurrent;
  ++skillPoints;
  IncreaseAttributes();
  if (healthManager) {
    healthManager->StartHealth(static_cast<float>(hpMax + hpMaxBuff));
    healthManager->SetHp(static_cast<float>(hpCurrent));
  }
}

void AttributesController::IncreaseAttributes() {
  // Must come before the additions: it fills in the hero's increments on the first level gain, and
  // without it that gain would use whatever the fields held.
  SetPerLevel();
  damage += damageIncreasePerLevel;
  movement += movementIncreasePerLevel;
  armor += armorIncreasePerLevel;
  attackRange += attackIncreasePerLevel;
  abilityRegeneration += abilityRegenerationIncreasePerLevel;
  hpMax += hpMaxIncreasePerLevel;
  // Current health rises by the same amount as the maximum, so the damage already taken stays the
  // same: 300 of 500 with an increase of 50 becomes 350 of 550.
  hpCurrent += hpMaxIncreasePerLevel;
  xpNextLevel = ExperienceThreshold(levelCurrent, xpPowerPerLevel);
}

// Copies the increments from heroStats once. perLevelSet is raised only when the copy happens, so
// a hero whose heroStats is still absent tries again at its next level; units that are not heroes
// keep their own increments.
void AttributesController::SetPerLevel() {
  if (perLevelSet || !isHero() || !heroStats) return;
  perLevelSet = true;
  armorIncreasePerLevel = heroStats->armorIncreasePerLevel;
  abilityRegenerationIncreasePerLevel = heroStats->abilityRegenerationIncreasePerLevel;
  attackIncreasePerLevel = heroStats->attackRangeIncreasePerLevel;
  damageIncreasePerLevel = heroStats->damageIncreasePerLevel;
  hpMaxIncreasePerLevel = heroStats->hpMaxIncreasePerLevel;
  movementIncreasePerLevel = heroStats->movementIncreasePerLevel;
}

// Adds to the experience held instead of replacing it. It raises no level itself.
void AttributesController::SetCurrentXP(float bonusXP) {
  if (Constants::CARDS_SYSTEM) return;
  float bonus = bonusXP;
  AttributesController* first = UnitServices::playerControl().firstPlayerHero();
  // The first player hero gets an extra share that shrinks with its level: a bonus of 100 becomes
  // about 195.2 at level 1 and 147.6 at level 2. Zero and negative amounts pass through unscaled.
  if (first == this && bonusXP > 0) bonus = bonusXP / (static_cast<float>(levelCurrent) * 1.05f) + bonusXP;
  xpCurrent += bonus;
  // At the top level there is no further threshold to reach, so an overshoot is pulled back to one
  // below it: 1005 against 1000 becomes 999.
  if (levelCurrent >= Constants::MAX_LEVEL && xpCurrent > xpNextLevel) xpCurrent = xpNextLevel - 1;
}

// Keys start with sName, so heroes are stored apart. Experience is saved as a whole number,
// rounded down: 149.8 is kept as 149. Locked heroes and a missing profile save nothing.
void AttributesController::SaveXpLevel() {
  // Tutorial and try-hero matches lend the hero: nothing of it is kept.
  if (!heroStats || !heroStats->unlocked() || Constants::CARDS_SYSTEM || MapInfoLoader::TutorialOrTryHero()) return;
  Profile* profile = Profile::instance();
  if (!profile) return;
  profile->Save(sName + SaveKey::HERO_CURRENT_EXPERIENCE, static_cast<int>(std::floor(xpCurrent)), true);
  profile->Save(sName + SaveKey::HERO_CURRENT_LEVEL, levelCurrent, true);
}

void AttributesController::RefreshViewAndChaseRange() {
  if (myViewRange) myViewRange->radius = viewRange;
}

void AttributesController::RefreshAttackRange() {
  if (myAttackRange) myAttackRange->radius = attackRange + attackRangeBuff;
}

void AttributesController::RefreshHpMax() {
  if (!healthManager) return;
  healthManager->StartHealth(static_cast<float>(hpMax + hpMaxBuff));
  healthManager->SetHp(static_cast<float>(hpCurrent));
}

// Every physics step: a graph that holds the damage already is left as it is.
void AttributesController::RefreshDamage() {
  Engine::BehaviourGraph* graph = behavior_.get();
  const Engine::GraphVariable* current = graph ? damage_.Get(graph->variables()) : nullptr;
  // The total is worked out again only when the base or the buff changes. The base is floored
  // before the buff is added: 10.7 with a buff of 3 gives 13.
  if (!damageTotal_ || !Engine::SameBits(damageTotal_->damage, damage) || damageTotal_->buff != damageBuff) {
    damageTotal_ = DamageTotal{damage, damageBuff, static_cast<int>(std::floor(damage)) + damageBuff};
  }
  const int total = damageTotal_->total;
  // The graph is written only if it already has the variable, and then only when its type or value
  // differs, so a value changed from elsewhere is put right on the next call.
  if (current && (current->type() != Engine::GraphValueType::Int || current->intValue() != total)) {
    graph->SetInt("damage", total);
  }
  // Raised again for the same damage it would only hand its listeners what they hold.
  if (damageRaised_ && Engine::SameBits(*damageRaised_, damage)) return;
  // Recorded before the listeners run, so one that calls RefreshDamage again with the same damage
  // returns above instead of recursing.
  damageRaised_ = damage;
  onRefreshDamage.Invoke();
}

// Everything the speed depends on, including the ids of both agents: a replaced agent counts as a
// change and receives the speed even when the figures are the same.
AttributesController::MovementInputs AttributesController::MovementInputsNow() const {
  return {movement, movementBuff, movementCap, steeringAgent.id(), pathAgent.id()};
}

void AttributesController::RefreshMovementIfChanged() {
  if (movementFrom_ && Engine::SameBits(*movementFrom_, MovementInputsNow())) return;
  RefreshMovement();
}

// Recomputes without comparing, and records the inputs so that the next RefreshMovementIfChanged
// can skip. The speed is pushed to whichever agents exist.
void AttributesController::RefreshMovement() {
  movementFrom_ = MovementInputsNow();
  const float m = movement + movementBuff;
  float speed = 0;
  // When debuffs bring the sum to zero or below, the agents get speed 0 and movementTotal keeps
  // its previous value. Otherwise a capped movement of 350 gives a speed of 5.
  if (m > 0) {
    movementTotal = UnitRules::CappedMovement(m, movementCap);
    speed = movementTotal / 70.0f;
  }
  if (steeringAgent) steeringAgent->m_maxSpeed = speed;
  if (pathAgent) pathAgent->speed = speed;
}

void AttributesController::RefreshLevelLabel() {
  if (healthManager) healthManager->UpdateLevel(levelCurrent);
}

void AttributesController::CheckLevelUpMessages() {
  if (isControlled()) {
    UnitServices::hud().showMessage(Strings::EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP.str());
  } else if (onBlueLayer()) {
    UnitServices::hud().showMessage(GetLocalizedName() + Strings::EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP.str());
  }
}

// Heroes look their name up by sName and fall back to sName itself when the table or entry is
// absent. The other types refresh localizedName on each call, so a change of language shows at the
// next one.
std::string AttributesController::GetLocalizedName() {
  switch (characterType) {
    case CharacterType::Hero: {
      if (Strings::HERO_STRINGS) {
        const auto it = Strings::HERO_STRINGS->find(sName);
        if (it != Strings::HERO_STRINGS->end() && it->second) return it->second->HeroName.str();
      }
      return sName;
    }
    case CharacterType::Minion: localizedName = Strings::MENU_MINION.str(); break;
    case CharacterType::Tower: localizedName = Strings::MENU_TOWER.str(); break;
    case CharacterType::Source: localizedName = Strings::MENU_SOURCE.str(); break;
  }
  return localizedName;
}

// The frame marks the hero the player controls, which auto mode hands to its AI for a while.
void AttributesController::ChangeUI() {
  const bool controlled = isPlayer || isControlled();
  if (heroSlot > 0) UnitServices::playerControl().framePortrait(heroSlot, controlled);
  // Only the player's own hero redraws the skill slots. A slot is in colour with a full cooldown
  // bar only when it is both learned and ready; an unlearned one also shows an empty level bar.
  if (isPlayer) {
    if (!skillController) return;
    for (int slot = 0; slot < SkillSlots::kSlots; ++slot) {
      UnitServices::playerControl().setSkillLevelUpButton(slot, skillController->CheckLevelUp(slot));
      const bool learned = skillController->level(slot) > 0;
      const bool ready = skillController->state(slot) == SkillSlotState::Ready;
      skillController->Grayscale(slot, !learned || !ready);
      UnitServices::playerControl().setSkillCooldownBar(slot, learned && ready ? 1.0f : 0.0f);
      UnitServices::playerControl().setSkillLevelBar(slot, learned ? LevelFill(*skillController, slot) : 0.0f);
    }
  }
}

void AttributesController::IncreaseSkillLevel(int index) {
  if (!skillController || index < 0 || index >= SkillSlots::kSlots) return;
  // Checked before LevelUpSkill, while the old level can still be read: this is the slot's first
  // level, so it loses the grey of an unlearned skill.
  if (skillController->level(index) < 1) {
    skillController->Grayscale(index, false);
    if (isControlled()) UnitServices::playerControl().setSkillCooldownBar(index, 1);
  }
  skillController->LevelUpSkill(index);
  if (isControlled()) {
    UnitServices::playerControl().setSkillLevelBar(index, LevelFill(*skillController, index));
  }
  if (!MapInfoLoader::TutorialOrTryHero()) {
    if (Profile* profile = Profile::instance()) {
      profile->Save(sName + SaveKey::HERO_SKILL_LEVEL_PREFIX + std::to_string(index), skillController->level(index), true);
    }
  }
  // Worked out afresh after the level is spent: the flag stays up while at least one slot can
  // still be raised. CheckLevelUp is read into a local first, so every slot is asked and its
  // button updated even once the flag is true. The feedback call comes last, when the flag is
  // final.
  bLeveledUp = false;
  for (int slot = 0; slot < SkillSlots::kSlots; ++slot) {
    const bool can = skillController->CheckLevelUp(slot);
    bLeveledUp = bLeveledUp || can;
    if (isPlayer) UnitServices::playerControl().setSkillLevelUpButton(slot, can);
  }
  UnitServices::playerControl().feedbackLevelUp();
}

// cooldownSkills holds the progress and cooldownToCast the length, so a new cooldown starts from
// 0. Only the first is checked for size, so the second must be at least as long.
void AttributesController::SetCooldown(int indexSkill, float coollingTime) {
  if (indexSkill < 0 || indexSkill >= static_cast<int>(cooldownSkills.size())) return;
  cooldownSkills[indexSkill] = 0;
  cooldownToCast[indexSkill] = coollingTime;
  if (skillController) skillController->SetState(indexSkill, SkillSlotState::InCooldown);
}

// A controlled hero is judged by the one slot asked for, and a bad index or missing slots refuse
// it. Any other unit is judged by whether some slot is in Anticipation or Using, whatever the
// index; without slots it counts as not busy. UnitRules makes the final choice together with the
// active state.
bool AttributesController::GetCanUseSkill(int skill) const {
  const bool player = isControlled();
  if (player && (!skillController || skill < 0 || skill >= SkillSlots::kSlots)) return false;
  const bool ready = player && skillController->state(skill) == SkillSlotState::Ready;
  bool busy = false;
  for (int slot = 0; !player && skillController && slot < SkillSlots::kSlots; ++slot) {
    const SkillSlotState s = skillController->state(slot);
    busy = busy || s == SkillSlotState::Anticipation || s == SkillSlotState::Using;
  }
  return UnitRules::CanUseSkill(player, activeStateName(), ready, busy);
}

// Runs one fixed time step over the slots. Greying follows level, blocking state and readiness;
// only slots in cooldown reach the last part. The Grayscale calls are guarded by inGray, so they
// happen on a change and not at every step.
void AttributesController::SkillSlotUpkeep() {
  SkillSlots* slots = skillController.get();
  if (!slots) return;
  // Read once, before the slots change anything: every slot sees the same state.
  const bool blocked = InState(skillBlockingStates_);
  const bool controlled = isControlled();
  const bool joystick = controlled && UnitServices::playerControl().joystickInput();
  const float dt = Engine::Time::fixedDeltaTime();
  auto bar = [&](int slot, float fill) {
    if (controlled) UnitServices::playerControl().setSkillCooldownBar(slot, fill);
  };
  for (int i = 0; i < SkillSlots::kSlots && i < static_cast<int>(cooldownSkills.size()); ++i) {
    // Greying a slot changes neither its level nor its state.
    const int level = slots->level(i);
    // The state is read before the cooldown advances, so a slot that turns Ready below, if grey,
    // gets its colour back in the next step.
    const SkillSlotState state = slots->state(i);
    if (level <= 0 && !slots->inGray(i)) {
      slots->Grayscale(i, true);
      if (joystick) bar(i, 0);
    }
    if (blocked && !slots->inGray(i)) {
      slots->Grayscale(i, true);
      if (joystick) bar(i, 0);
    }
    if (!blocked && level >= 1 && state == SkillSlotState::Ready && slots->inGray(i)) {
      slots->Grayscale(i, false);
      if (joystick) bar(i, 0);
    }
    if (controlled) {
      UnitServices::playerControl().setSkillCancelIcon(i, state == SkillSlotState::Anticipation);
    }
    if (state != SkillSlotState::InCooldown) continue;
    // Ability regeneration and its buff go in as one sum, so a buff gained halfway affects only
    // the remaining steps. The bar moves only when the step reports progress or completion.
    const UnitRules::CooldownStep step =
        UnitRules::AdvanceCooldown(cooldownSkills[i], cooldownToCast[i], abilityRegeneration + abilityRegenerationBuff, dt);
    if (step.done) {
      slots->SetState(i, SkillSlotState::Ready);
      bar(i, 1);
    } else if (step.advanced) {
      bar(i, step.fill);
    }
  }
}
