/*
 * Runs one ability from the tap to its end. Awake gathers the aiming, target and effect parts
 * below the object, and StartMe or SetHero binds the caster. UseSkill or UseItem then opens a
 * cast, with didStartAnticipation barring a second one, and hands the targets to SkillPosition and
 * SkillTargets. Update watches for casts that stall or lose their start, and SetFinishedSkill or
 * FailSKill moves the caster's graph on and resets the use. The Apply calls pass a hit on to the
 * collected effects.
 */
#include "units/Skill.h"

#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/SkillEffect.h"
#include "units/SkillFeedback.h"
#include "units/SkillPosition.h"
#include "units/SkillSlots.h"
#include "units/SkillTargets.h"
#include "units/UnitServices.h"

namespace {
// For messages that the receiving object may have no handler for.
constexpr Engine::SendMessageOptions kOptional = Engine::SendMessageOptions::DontRequireReceiver;
}  // namespace

// Only set-up values are listed. Cast state such as indexSkill, didStartAnticipation and
// timeToFail is left out, as it is set while the match runs.
void Skill::Reflect(Engine::Reflector& r) {
  r.Field("sName", sName);
  r.Field("sDescription", sDescription);
  r.Field("sounds", sounds);
  r.Field("isFrequent", isFrequent);
  r.Field("isAssassinate", isAssassinate);
  r.Field("isMovement", isMovement);
  r.Field("isHealing", isHealing);
  r.Field("isDefensive", isDefensive);
  r.Field("isItem", isItem);
  r.Field("isPassive", isPassive);
  r.Field("isActive", isActive);
  r.Field("isQuickCastable", isQuickCastable);
  ReflectFeedbackObjects(r);
  r.Field("positionType", positionType);
  r.Field("skillType", skillType);
  r.Field("waveSpeed", waveSpeed);
  r.Field("waveDuration", waveDuration);
  r.Field("limitedWaveRange", limitedWaveRange);
  r.Field("skillRange", skillRange);
  r.Field("customRange", customRange);
  r.Field("ItemAutoID", ItemAutoID);
  r.Field("itemMaxLevel", itemMaxLevel);
  r.Field("itemQuantity", itemQuantity);
  r.Field("picture", picture);
  r.Field("grayPicture", grayPicture);
  r.Field("ezPictureVector", ezPictureVector);
  r.Field("ezgrayPictureVector", ezgrayPictureVector);
  r.Field("itemGold", itemGold);
  r.Field("itemCrystal", itemCrystal);
  r.Field("itemPremiumGold", itemPremiumGold);
  r.Field("inGameStore", inGameStore);
  r.Field("activationLevel", activationLevel);
  r.Field("hero", hero);
}

void Skill::Awake() {
  skillTargets = GetComponentInChildren<SkillTargets>(true);
  skillPosition = GetComponentInChildren<SkillPosition>(true);
  // Both aiming parts are optional, so aim may be null from here on.
  Engine::Transform* aim = skillPosition ? skillPosition->transform() : nullptr;
  if (skillPosition) skillPosition->positionType = positionType;
  if (aim) effectPosition = RestingFeedbackPosition(positionType, *aim);
  // The distance a wave covers in 1.1 frames, taken once from the frame time at this moment: speed
  // 10 at 1/60 s gives about 0.18.
  waveMinDistance = waveSpeed * 1.1f * Engine::Time::smoothDeltaTime();
  if (skillTargets) skillTargets->SetSkillType(skillType);
  // Emptied first so that a repeated call does not enter the effects twice. Without an "Effects"
  // child the list stays empty and the Apply calls do nothing.
  effects.clear();
  if (Engine::Transform* holder = transform()->Find(EFFECTS)) {
    for (SkillEffect* effect : holder->gameObject()->GetComponentsInChildren<SkillEffect>(true)) effects.emplace_back(effect);
  }
  // A custom range keeps the value set in the editor; otherwise that value is overwritten here.
  if (!customRange) skillRange = DefaultRange(positionType, aim);
}

// -1 means no slot yet: FailSKill and the lost-cast check in Update do nothing until a use sets
// the index.
void Skill::Start() { indexSkill = -1; }

Engine::GameObject* Skill::aimingObject() const { return skillPosition ? skillPosition->gameObject() : nullptr; }

Engine::Transform* Skill::heroTransform() const { return hero ? hero->transform() : nullptr; }

void Skill::StartMe() {
  didStartAnticipation = didFinishAnticipation = false;
  if (hero) {
    heroAttributes = hero->GetComponent<AttributesController>();
    if (heroAttributes) isPlayer = heroAttributes->isPlayer;
  }
  myTransform = transform();
  StartFeedbackObjects(*transform(), positionType, skillRange, skillPosition ? skillPosition->transform() : nullptr,
                       PartOf<SkillFeedback>());
  // Opens the lost-cast check in Update, which must not run before the caster is bound.
  bStarted = true;
}

// Reads the caster's attributes just as StartMe does, so a hero given after StartMe is bound as
// well.
void Skill::SetHero(Engine::GameObject* newHero) {
  hero = newHero;
  if (!newHero) return;
  heroAttributes = newHero->GetComponent<AttributesController>();
  if (heroAttributes) isPlayer = heroAttributes->isPlayer;
  TellAreaTheHeroLayer(newHero->layer());
}

// Reads the flag from the unit at each call, whereas isPlayer is a copy taken when the hero was
// bound.
bool Skill::ownerIsPlayer() const { return heroAttributes && heroAttributes->isPlayer; }

int Skill::SlotState() const {
  // An item's indexSkill is an item index, not a skill slot, so asking the skill controller with
  // it would read some hero skill's slot. SetSlotState leaves items out for the same reason.
  if (!heroAttributes || !heroAttributes->skillController || isItem) return -1;
  return static_cast<int>(heroAttributes->skillController->state(indexSkill));
}

void Skill::SetSlotState(int s) {
  if (heroAttributes && heroAttributes->skillController && !isItem) {
    heroAttributes->skillController->SetState(indexSkill, static_cast<SkillSlotState>(s));
  }
}

// Aims for a caster no player controls. The spot is flattened to height 0 and written both to
// SkillPosition and to the graph's target object, so that the two agree.
void Skill::AimLikeBrain() {
  const auto& brain = UnitServices::computerHeroes();
  if (!brain.brainTargetPos || !heroAttributes || !skillPosition) return;
  const Engine::Vector3 aim = brain.brainTargetPos(*heroAttributes);
  skillPosition->tmpLocation = {aim.x, 0, aim.z};
  if (Engine::BehaviourGraph* graph = heroAttributes->behavior()) {
    if (Engine::GameObject* marker = graph->GetObject(TARGET)) marker->transform()->SetPosition(skillPosition->tmpLocation);
  }
}

void Skill::UseSkill(std::pair<Engine::GameObject*, int> args) {
  if (didStartAnticipation) return;
  didStartAnticipation = true;
  indexSkill = args.second;
  // SetSlotState works on indexSkill, so the index has to be stored before this call.
  if (ownerIsPlayer()) SetSlotState(static_cast<int>(SkillSlotState::Anticipation));
  if (isPlayer) ShowFeedbackFor(positionType, limitedWaveRange, heroTransform(), true);
  if (!isPlayer && isInstantCast()) didFinishAnticipation = true;
  target = UnitServices::playerControl().attackTarget();
  if (!isPlayer) AimLikeBrain();
  if (heroAttributes) {
    if (Engine::BehaviourGraph* graph = heroAttributes->behavior()) {
      graph->SendEvent(ON_TAP_SKILL);
      graph->SetInt(INDEX_SKILL, indexSkill);
    }
  }
  if (skillPosition) skillPosition->SetTargets(target.get(), hero.get());
  if (skillTargets) skillTargets->SetTargets(target.get(), hero.get());
  if (skillPosition) {
    skillPosition->SetHeroPosition();
    skillPosition->isParent = false;
  }
  // A computer caster has no aim to confirm, so its anticipation is over within this same call; a
  // player's stays open here.
  if (!isPlayer) didFinishAnticipation = true;
  // Raised last, once the targets, the hero position and the anticipation flags are in place.
  if (skillPosition) skillPosition->canUseSkill = true;
}

void Skill::UseItem(int team, int itemIndex, Engine::GameObject* userHero) {
  // indexLevel counts from 0 and activationLevel from 1: with activationLevel 3 the item works
  // from indexLevel 2 on.
  if (indexLevel + 1 < activationLevel || didStartAnticipation) return;
  indexSkill = itemIndex;
  didStartAnticipation = true;
  hero = userHero;
  if (skillTargets) skillTargets->SetTargets(target.get(), userHero);
  if (feedbackArea) feedbackArea->gameObject()->SendMessage(START_FEEDBACK, {}, kOptional);
  if (isPlayer) ShowFeedbackFor(positionType, limitedWaveRange, heroTransform(), false);
  if (isInstantCast()) didFinishAnticipation = true;
  target = UnitServices::playerControl().attackTarget();
  if (!ownerIsPlayer()) AimLikeBrain();
  // The script on this object learns who used the item and for which team through these two
  // messages.
  gameObject()->SendMessage("SetUserHero", userHero, kOptional);
  gameObject()->SendMessage("SetUserTeam", team, kOptional);
  if (heroAttributes) {
    if (Engine::BehaviourGraph* graph = heroAttributes->behavior()) graph->SendEvent(ON_TAP_SKILL);
  }
  if (skillPosition) skillPosition->SetTargets(target.get(), hero.get());
  if (skillTargets) skillTargets->SetTargets(target.get(), hero.get());
  if (skillPosition) {
    skillPosition->isParent = false;
    skillPosition->canUseSkill = true;
  }
  // An item counts as aimed as soon as it is used, whatever its positionType.
  didFinishAnticipation = true;
  if (skillPosition) skillPosition->SetHeroPosition();
}

void Skill::Update() {
  if (didStartAnticipation && !isItem && hero && heroAttributes) {
    // Stall guard for casters that are not the player: a slot left in anticipation for more than
    // kStallSeconds is reset, so that the unit does not wait forever. A dead unit is not reset,
    // but its time goes on counting.
    if (SlotState() == static_cast<int>(SkillSlotState::Anticipation) && !ownerIsPlayer()) {
      timeToFail += Engine::Time::deltaTime();
      const std::string stateName = heroAttributes->activeStateName();
      if (timeToFail > kStallSeconds && stateName != "Dead" && stateName != "ZeroHP") {
        timeToFail = 0;
        ResetScriptz();
      }
    } else {
      timeToFail = 0;
    }
  }
  // The request stands until the unit has left its "Skill" state; the first update that finds it
  // in another state drops it.
  if (exitSkillState) {
    if (heroAttributes && heroAttributes->activeStateName() == "Skill") SetFinishedSkill();
    else exitSkillState = false;
  }
  // The slot still waits for an aim but no cast is open, so nothing else would end the wait;
  // failing the skill makes the slot ready again.
  if (bStarted && indexSkill >= 0 && !isItem && !didStartAnticipation &&
      SlotState() == static_cast<int>(SkillSlotState::Anticipation)) {
    FailSKill();
  }
  // The aim line shows once the player takes up the aim, not at the button's press.
  if (showFeedback && feedbackEffectLine && !feedbackEffectLine->activeSelf() &&
      UnitServices::playerControl().aimTakenUp(isItem)) {
    feedbackEffectLine->SetActive(true);
  }
}

// Without a graph nothing happens, not even the reset.
void Skill::SetFinishedSkill() {
  Engine::BehaviourGraph* graph = heroAttributes ? heroAttributes->behavior() : nullptr;
  if (!graph) return;
  Engine::GameObject* attack = UnitServices::playerControl().attackTarget();
  auto* attackUnit = attack ? attack->GetComponent<AttributesController>() : nullptr;
  Engine::BehaviourGraph* attackGraph = attackUnit ? attackUnit->behavior() : nullptr;
  const bool joystick = UnitServices::playerControl().joystickInput();
  // With the joystick and a valid attack target the hero goes straight back to attacking, its
  // target object moved onto that unit first. attackGraph is only set when attack is, so attack
  // needs no test of its own here.
  if (joystick && attackGraph && attackGraph->GetBool("isValid")) {
    if (heroAttributes->target) heroAttributes->target->transform()->SetPosition(attack->transform()->position());
    graph->SetState("Attack");
    heroAttributes->SetOpponentFeedback(attack->transform());
  } else {
    graph->SendEvent("OnFinishedSkill");
  }
  // Skips the reset for one exit only; the next one resets as usual.
  if (dontResetOnNextExit) {
    dontResetOnNextExit = false;
    return;
  }
  ResetScriptz();
}

void Skill::FailSKill() {
  if (indexSkill < 0) return;
  Engine::BehaviourGraph* graph = heroAttributes ? heroAttributes->behavior() : nullptr;
  // A slot already cooling down keeps its cooldown, so a late failure does not hand the skill back
  // early.
  const bool cooling = SlotState() == static_cast<int>(SkillSlotState::InCooldown);
  if (isPlayer) {
    if (graph) graph->SendEvent(ON_FAIL_SKILL);
    if (!isItem && !cooling) SetSlotState(static_cast<int>(SkillSlotState::Ready));
    if (isItem) UnitServices::items().failedItem(indexSkill);
    HideFeedback();
  } else {
    if (graph) graph->SendEvent("InvalidOpponent");
    if (!isItem && !cooling) SetSlotState(static_cast<int>(SkillSlotState::Ready));
  }
  ResetScriptz();
}

void Skill::ResetScriptz() { ResetSkillUse(*this); }

void Skill::SetRotationFeedback() { ShowRotationFeedback(heroTransform()); }

void Skill::SetLocalFeedback() { ShowLocalFeedback(); }

void Skill::SetLineFeedback() { ShowLineFeedback(heroTransform()); }

void Skill::SetRangeFeedback() { ShowRangeFeedback(heroTransform()); }

void Skill::HideFeedback() { HideFeedbackObjects(*transform()); }

void Skill::ChangeRange() { ScaleRangeFeedback(skillRange); }

void Skill::ChangeArea() { ScaleAreaFeedback(skillPosition ? skillPosition->transform() : nullptr); }

void Skill::ApplyToEffects(const std::function<void(SkillEffect&)>& call) {
  // Works on a copy because an effect may change the list while it runs, which would break the
  // loop. An effect destroyed by an earlier one is skipped by the test below.
  const auto snapshot = effects;
  for (const auto& effect : snapshot) {
    if (effect) call(*effect);
  }
}

void Skill::ApplyEffectCurrent() {
  ApplyToEffects([&](SkillEffect& e) { e.ApplyEffectCurrent(heroAttributes.get()); });
}
void Skill::ApplyEffectCurrentAgent(Engine::GameObject* unit) {
  ApplyToEffects([&](SkillEffect& e) { e.ApplyEffectCurrentAgent(unit, heroAttributes.get()); });
}
void Skill::ApplyHealthOverTime() {
  ApplyToEffects([&](SkillEffect& e) { e.ApplyHealthOverTime(heroAttributes.get()); });
}
void Skill::ApplyHealthOverTimeAgent(Engine::GameObject* unit) {
  ApplyToEffects([&](SkillEffect& e) { e.ApplyHealthOverTimeAgent(unit, heroAttributes.get()); });
}
void Skill::ApplyEffectBuff() {
  ApplyToEffects([&](SkillEffect& e) { e.ApplyEffectBuff(); });
}
void Skill::ApplyEffectBuffAgent(Engine::GameObject* unit) {
  ApplyToEffects([&](SkillEffect& e) { e.ApplyEffectBuffAgent(unit, -1); });
}
void Skill::InsideRadius(Engine::GameObject* unit) {
  ApplyToEffects([&](SkillEffect& e) { e.InEffectRange(unit, heroAttributes.get()); });
}
void Skill::OutOfRadius(Engine::GameObject* unit) {
  ApplyToEffects([&](SkillEffect& e) { e.OutOfEffectRange(unit); });
}
void Skill::RemoveBuff(Engine::GameObject* unit) {
  ApplyToEffects([&](SkillEffect& e) { e.RemoveBuff(unit); });
}

void Skill::EnablePassive() {
  if (!isPassive) return;
  // Sends the indices 0, 1 and 2, one message each; DisablePassive mirrors the same three.
  for (int i = 0; i < 3; ++i) gameObject()->SendMessage("ActivatePassive", i, kOptional);
}

void Skill::DisablePassive() {
  if (!isPassive) return;
  for (int i = 0; i < 3; ++i) gameObject()->SendMessage("DeactivatePassive", i, kOptional);
}

void Skill::UpgradeItem() {
  // Levels count from 0, so itemMaxLevel 3 allows 0 to 1 to 2 and then stops; with itemMaxLevel 0
  // no upgrade happens.
  if (!isPassive || indexLevel >= itemMaxLevel - 1) return;
  // The passives go off before the level changes and on again after it, so that handlers reading
  // indexLevel undo the old level and apply the new one.
  DisablePassive();
  ++indexLevel;
  EnablePassive();
}

std::string Skill::widgetSpriteName() const {
  char digits[16];
  // At least two digits: 7 gives "itemIcon_07" and 123 gives "itemIcon_123". The buffer holds any
  // 32-bit int.
  std::snprintf(digits, sizeof digits, "%02d", ItemAutoID);
  return std::string("itemIcon_") + digits;
}

std::string Skill::ToString() const {
  return std::to_string(ItemAutoID) + " " + (isItem ? "True" : "False") + " " + sName;
}
