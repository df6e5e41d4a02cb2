/*
 * Takes one skill or item of a hero from the tap to the end of its use. UseSkill and UseItem start
 * the anticipation in StartUse; SetSkillTargetHelper or SetSkillPosType then hands the aim to the
 * NetSkillPosition and NetSkillTargets children, and SetFinishedSkill or FailSKill ends the use.
 * The slot's state lives in the hero's NetSkillController, so Update compares it with this skill's
 * own flags to catch uses that stalled or were dropped. The effects found under the EFFECTS child
 * are called through ApplyToEffects. StartMe or SetHero has to supply heroAttributes first, as
 * slot reads and writes go through it.
 */
#include "network/NetSkill.h"

#include "network/ItemTemplateInGame_MP.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/NetSkillController.h"
#include "network/NetSkillEffect.h"
#include "network/NetSkillFeedback.h"
#include "network/NetSkillPosition.h"
#include "network/NetSkillTargets.h"
#include "network/Network.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"

namespace {

constexpr const char* kLogContext = "NetSkill";
constexpr Engine::SendMessageOptions kOptional = Engine::SendMessageOptions::DontRequireReceiver;
using State = NetSkillController::state;

// A missing unit gives a null graph, so callers need a single test before sending events.
Engine::BehaviourGraph* GraphOf(const Engine::Ref<NetAttributesController>& unit) {
  return unit ? unit->graph() : nullptr;
}

}  // namespace

void NetSkill::Reflect(Engine::Reflector& r) {
  r.Field("picture", picture);
  r.Field("grayPicture", grayPicture);
  r.Field("sName", sName);
  r.Field("sDescription", sDescription);
  r.Field("sounds", sounds);
  r.Field("myInGameTemplate", myInGameTemplate);
  r.Field("isFrequent", isFrequent);
  r.Field("isAssassinate", isAssassinate);
  r.Field("isMovement", isMovement);
  r.Field("isHealing", isHealing);
  r.Field("isDefensive", isDefensive);
  r.Field("isItem", isItem);
  r.Field("isPassive", isPassive);
  ReflectFeedbackObjects(r);
  r.Field("positionType", positionType);
  r.Field("skillType", skillType);
  r.Field("waveSpeed", waveSpeed);
  r.Field("waveDuration", waveDuration);
  r.Field("limitedWaveRange", limitedWaveRange);
  r.Field("skillRange", skillRange);
  r.Field("customRange", customRange);
  r.Field("itemCardImage", itemCardImage);
  r.Field("itemGold", itemGold);
  r.Field("itemPremiumGold", itemPremiumGold);
  r.Field("itemCrystal", itemCrystal);
  r.Field("itemOrbs", itemOrbs);
  r.Field("itemQuantity", itemQuantity);
  r.Field("ItemAutoID", ItemAutoID);
  r.Field("itemMaxLevel", itemMaxLevel);
  r.Field("itemHint", itemHint);
  r.Field("hero", hero);
}

void NetSkill::Awake() {
  // The true argument includes inactive children, so parts that are switched off at this point are
  // still found.
  skillTargets = GetComponentInChildren<NetSkillTargets>(true);
  skillPosition = GetComponentInChildren<NetSkillPosition>(true);
  // Needs skillPosition from the line above, because aim() is its transform.
  if (Engine::Transform* box = aim()) effectPosition = RestingFeedbackPosition(positionType, *box);
  // The distance a wave covers in one frame plus a tenth: speed 10 at 0.02 s gives 0.22. It is
  // taken once here and does not follow later frame times.
  waveMinDistance = waveSpeed * 1.1f * Engine::Time::smoothDeltaTime();
  if (skillTargets) skillTargets->skillType = skillType;
  // Emptied first so that a repeated call does not list the same effects twice.
  effects.clear();
  if (Engine::Transform* holder = transform()->Find(EFFECTS)) {
    for (NetSkillEffect* effect : holder->gameObject()->GetComponentsInChildren<NetSkillEffect>(true)) effects.emplace_back(effect);
  }
  // With customRange set, the reflected skillRange is kept; otherwise the range follows from the
  // position type.
  if (!customRange) skillRange = DefaultRange(positionType, aim());
  // Only items get an audio source of their own; for a skill the setup ends here.
  if (!isItem) return;
  audioSource = gameObject()->AddComponent<Engine::AudioSource>();
  audioSource->dopplerLevel = 1;
  audioSource->minDistance = 3;
  audioSource->maxDistance = 22;
  audioSource->playOnAwake = false;
  if (!sounds.empty() && !sounds.front().empty()) audioSource->SetClip(Engine::AudioSource::LoadClip(sounds.front()));
}

// -1 means no slot: SlotState then answers -1, and FailSKill does nothing.
void NetSkill::Start() { indexSkill = -1; }

Engine::Transform* NetSkill::aim() const { return skillPosition ? skillPosition->transform() : nullptr; }

Engine::Transform* NetSkill::heroTransform() const { return hero ? hero->transform() : nullptr; }

// Asks the attributes at the moment of the call, whereas the isPlayer field is a copy taken in
// StartMe or SetHero.
bool NetSkill::ownerIsPlayer() const { return heroAttributes && heroAttributes->isPlayer; }

void NetSkill::StartMe() {
  didStartAnticipation = didFinishAnticipation = false;
  if (hero) {
    heroAttributes = hero->GetComponent<NetAttributesController>();
    if (heroAttributes) isPlayer = heroAttributes->isPlayer;
  }
  mainCamera = Engine::Camera::main();
  myTransform = transform();
  StartFeedbackObjects(*transform(), positionType, skillRange, aim(), PartOf<NetSkillFeedback>());
  // Until this is set, Update does not look for a slot left in anticipation.
  bStarted = true;
}

// Null clears only the hero reference; heroAttributes and isPlayer keep the values of the previous
// hero.
void NetSkill::SetHero(Engine::GameObject* newHero) {
  hero = newHero;
  if (!newHero) return;
  heroAttributes = newHero->GetComponent<NetAttributesController>();
  if (heroAttributes) isPlayer = heroAttributes->isPlayer;
  TellAreaTheHeroLayer(newHero->layer());
}

// Returns -1 when there is no controller, no slot or an index past the table. Items and skills are
// numbered separately, so index 2 means itemState[2] for an item and skillState[2] for a skill.
int NetSkill::SlotState() const {
  const NetSkillController* slots = heroAttributes ? heroAttributes->skillController.get() : nullptr;
  if (!slots || indexSkill < 0) return -1;
  if (isItem) return indexSkill < NetSkillController::kItems ? static_cast<int>(slots->itemState[indexSkill]) : -1;
  return indexSkill < NetSkillController::kSkills ? static_cast<int>(slots->skillState[indexSkill]) : -1;
}

// Without a controller, or with an index it rejects, nothing is written.
void NetSkill::WriteSlotState(int state) {
  NetSkillController* slots = heroAttributes ? heroAttributes->skillController.get() : nullptr;
  if (!slots) return;
  if (isItem) {
    if (slots->ValidItem(indexSkill, "NetSkill: item slot state")) slots->itemState[indexSkill] = static_cast<State>(state);
  } else if (slots->ValidSkill(indexSkill, "NetSkill: skill slot state")) {
    slots->skillState[indexSkill] = static_cast<State>(state);
  }
}

void NetSkill::UseSkill(int skillIndex) { StartUse(skillIndex, nullptr); }

void NetSkill::UseItem(int itemIndex) { StartUse(itemIndex, "Use Item "); }

// A use, from the tap: the slot of the player's hero goes to anticipation and the player sees the
// aiming feedback of the position type; a hero-bound skill of any other hero is aimed at once.
void NetSkill::StartUse(int index, const char* itemLine) {
  // Only item uses are traced; UseSkill passes no line, so this does nothing for skills.
  auto mark = [&](const char* step) {
    if (itemLine) Engine::Debug::Log(std::string(itemLine) + sName + step, kLogContext);
  };
  mark(" 0");
  // A second tap during a running use is ignored, so it cannot change indexSkill halfway through.
  if (didStartAnticipation) return;
  didStartAnticipation = true;
  indexSkill = index;
  mark(" 1");
  if (ownerIsPlayer()) WriteSlotState(static_cast<int>(State::Anticipation));
  if (isPlayer) ShowFeedbackFor(positionType, limitedWaveRange, heroTransform(), true);
  mark(" 2");
  if (!isPlayer && IsInstantCast(positionType)) didFinishAnticipation = true;
}

void NetSkill::Update() {
  WatchAnticipation();
  if (exitSkillState) {
    // The request to leave is carried out only while the hero's graph is in "Skill"; in another
    // state, or without a graph, it is dropped.
    Engine::BehaviourGraph* own = GraphOf(heroAttributes);
    if (own && own->IsInState("Skill")) SetFinishedSkill();
    else exitSkillState = false;
  }
  const bool slotted = heroAttributes && heroAttributes->skillController;
  // The slot says anticipation but no use is running here, so the two have drifted apart;
  // FailSKill sets the slot of the player's hero back to ready.
  if (bStarted && !isItem && indexSkill >= 0 && slotted && !didStartAnticipation &&
      SlotState() == static_cast<int>(State::Anticipation)) {
    FailSKill();
  }
  FollowTouch();
}

// A use of another hero that stays in anticipation is cleared after a second (not while it is dead).
void NetSkill::WatchAnticipation() {
  if (!didStartAnticipation || isItem || !heroAttributes || !heroAttributes->skillController) return;
  if (SlotState() != static_cast<int>(State::Anticipation) || ownerIsPlayer()) {
    // Leaving anticipation restarts the count, so separate short waits do not add up to a stall.
    timeToFail = 0;
    return;
  }
  timeToFail += Engine::Time::deltaTime();
  const std::string& state = heroAttributes->activeStateName();
  // Time keeps adding up while the hero is dead, so a use already past the limit is cleared on the
  // first check after it leaves those states, if the slot is still in anticipation.
  if (timeToFail > kStallSeconds && state != "Dead" && state != "ZeroHP") {
    timeToFail = 0;
    ResetScriptz();
  }
}

// Moves the aiming area to the point under the finger, on clients only and only while feedback is
// shown.
void NetSkill::FollowTouch() {
  if (!Network::isClient() || !showFeedback) return;
  NetInputController* input = NetInputController::instance.get();
  if (!input) return;
  if (input->TouchStart()) {
    touchStart = true;
    if (feedbackEffectLine) feedbackEffectLine->SetActive(true);
  }
  if (touchStart && feedbackArea && mainCamera) {
    const Engine::Vector2 at = input->TouchPosition();
    Engine::RaycastHit hit;
    // The ray stops only at layers in skillMask. A miss leaves the area at its last valid point.
    if (Engine::Physics::Raycast(mainCamera->ScreenPointToRay({at.x, at.y, 0}), rayDistance, input->skillMask, hit)) {
      if (hero) feedbackArea->SetRotation(hero->transform()->rotation());
      feedbackArea->SetPosition(hit.point);
    }
  }
  // Tested last, so the frame in which the finger lifts still moves the area.
  if (input->TouchEnd()) touchStart = false;
}

// Lets a point on the ground go the same way as a unit target. The marker object is created on
// first use and moved afterwards, so repeated casts do not pile up objects.
void NetSkill::SetSkillTargetByPosition(Engine::Vector3 pos) {
  if (!positionMarker_) positionMarker_ = Engine::GameObject::Create(gameObject()->name() + " aimed point");
  positionMarker_->transform()->SetPosition(pos);
  SetSkillTargetHelper(positionMarker_.get());
}

void NetSkill::SetSkillTargetHelper(Engine::GameObject* newTarget) {
  target = newTarget;
  tmpPosType = positionType;
  if (Engine::BehaviourGraph* own = GraphOf(heroAttributes)) {
    own->SendEvent(ON_TAP_SKILL);
    own->SetInt(INDEX_SKILL, indexSkill);
  }
  // Passes on the target stored above, so that assignment has to come first.
  HandAimingOver(tmpPosType);
  if (skillPosition) skillPosition->isParent = false;
  didFinishAnticipation = true;
  // Set once the type, the targets and the position are in place, so the skill is not released
  // with old aim data.
  if (skillPosition) skillPosition->canUseSkill = true;
}

// Changes the position type and keeps the current target. Unlike SetSkillTargetHelper, it does not
// finish the anticipation for the player.
void NetSkill::SetSkillPosType(typePosition type) {
  HandAimingOver(type);
  if (skillPosition) skillPosition->isParent = false;
  if (!isPlayer) didFinishAnticipation = true;
  if (skillPosition) skillPosition->canUseSkill = true;
}

void NetSkill::HandAimingOver(typePosition type) {
  if (skillPosition) {
    skillPosition->positionType = type;
    skillPosition->SetTargets(target.get(), hero.get());
  }
  if (skillTargets) skillTargets->SetTargets(target.get(), hero.get());
  // Comes after both parts have their targets, so the position is worked out from the new type and
  // target.
  if (skillPosition) skillPosition->SetHeroPosition();
}

void NetSkill::FailSKill() {
  // Only the player's own skill with a slot can fail; for other heroes WatchAnticipation clears a
  // stalled use.
  if (!isPlayer || indexSkill < 0) return;
  Engine::Debug::Log("SKILL " + gameObject()->name() + "  FALHOU", kLogContext);
  // A hero still chasing its target gets the cancel event instead of the failure event.
  if (Engine::BehaviourGraph* own = GraphOf(heroAttributes)) own->SendEvent(own->IsInState("ChaseSkill") ? "OnSkillCancel" : ON_FAIL_SKILL);
  const int state = SlotState();
  // A slot in cooldown stays there, since Ready would cut the wait short, and an empty item slot
  // stays empty, since Ready would offer an item that is gone.
  const bool keeps = state == static_cast<int>(State::InCooldown) || (isItem && state == static_cast<int>(State::Empty));
  if (!keeps) WriteSlotState(static_cast<int>(State::Ready));
  HideFeedback();
  ResetScriptz();
}

void NetSkill::ResetScriptz() { ResetSkillUse(*this); }

void NetSkill::SetFinishedSkill() {
  if (Engine::BehaviourGraph* own = GraphOf(heroAttributes)) own->SendEvent("OnFinishedSkill");
  ResetScriptz();
}

void NetSkill::HideFeedback() { HideFeedbackObjects(*transform()); }

void NetSkill::SetRotationFeedback() { ShowRotationFeedback(heroTransform()); }

void NetSkill::SetLocalFeedback() { ShowLocalFeedback(); }

void NetSkill::SetLineFeedback() { ShowLineFeedback(heroTransform()); }

void NetSkill::SetRangeFeedback() { ShowRangeFeedback(heroTransform()); }

void NetSkill::ChangeRange() { ScaleRangeFeedback(skillRange); }

void NetSkill::ChangeArea() { ScaleAreaFeedback(aim()); }

void NetSkill::ApplyToEffects(const std::function<void(NetSkillEffect&)>& call) {
  // Works on a copy, so an effect that changes the list during its call does not break the loop;
  // references that have become null are skipped.
  const auto snapshot = effects;
  for (const auto& effect : snapshot) {
    if (effect) call(*effect);
  }
}

// Effects that change units at once run on the server only; health over time and a standing
// area's effects run wherever the code runs.
void NetSkill::ApplyEffectCurrent() {
  if (Network::isServer()) ApplyToEffects([](NetSkillEffect& e) { e.ApplyEffectCurrent(); });
}

void NetSkill::ApplyEffectBuff() {
  if (Network::isServer()) ApplyToEffects([](NetSkillEffect& e) { e.ApplyEffectBuff(); });
}

// The Agent variants hand one given unit to the effects, while the plain ones leave the choice of
// units to each effect.
void NetSkill::ApplyEffectCurrentAgent(Engine::GameObject* unit) {
  if (Network::isServer()) ApplyToEffects([unit](NetSkillEffect& e) { e.ApplyEffectCurrentAgent(unit); });
}

void NetSkill::ApplyEffectBuffAgent(Engine::GameObject* unit) {
  if (Network::isServer()) ApplyToEffects([unit](NetSkillEffect& e) { e.ApplyEffectBuffAgent(unit); });
}

void NetSkill::ApplyHealthOverTime() {
  ApplyToEffects([](NetSkillEffect& e) { e.ApplyHealthOverTime(); });
}

void NetSkill::ApplyHealthOverTimeAgent(Engine::GameObject* unit) {
  ApplyToEffects([unit](NetSkillEffect& e) { e.ApplyHealthOverTimeAgent(unit); });
}

void NetSkill::InsideRadius(Engine::GameObject* unit) {
  ApplyToEffects([unit](NetSkillEffect& e) { e.InEffectRange(unit); });
}

void NetSkill::OutOfRadius(Engine::GameObject* unit) {
  ApplyToEffects([unit](NetSkillEffect& e) { e.OutOfEffectRange(unit); });
}

void NetSkill::RemoveBuff(Engine::GameObject* unit) {
  ApplyToEffects([unit](NetSkillEffect& e) { e.RemoveBuff(unit); });
}

// The buff is taken off the hero before DeactivatePassive is sent. The message is optional, so a
// passive without a receiver is fine.
void NetSkill::DisablePassive() {
  if (!isPassive) return;
  RemoveBuff(hero.get());
  gameObject()->SendMessage("DeactivatePassive", {}, kOptional);
}

void NetSkill::EnablePassive() {
  if (isPassive) gameObject()->SendMessage("ActivatePassive", {}, kOptional);
}

void NetSkill::UpgradeItem() {
  // indexLevel counts from 0 and itemLevels from 1. With a maximum of 3, upgrades from 0 store 2
  // and then 3, and a further call does nothing.
  if (!Network::isServer() || indexLevel >= itemMaxLevel - 1) return;
  ++indexLevel;
  NetSkillController* slots = heroAttributes ? heroAttributes->skillController.get() : nullptr;
  if (slots && slots->ValidItem(indexSkill, "UpgradeItem")) slots->itemLevels[indexSkill] = indexLevel + 1;
}

void NetSkill::ActivateSkill(int index) { Engine::Debug::LogError("NetSkill: ActivateSkill;", kLogContext); }
