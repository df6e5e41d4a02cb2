/*
 * Carries a unit through hits, attacks, death, the wait and the respawn. Attack hands its damage
 * to the victim's SetCurrentHealth, which takes off armour and calls Die once the hit points fall
 * below 1. Die stops the body, sends "ZeroHP" to the graph and puts the later effects on timers.
 * From then on FixedUpdate drives the rest: DeadCountdown runs respawnHero down while the graph's
 * isDead holds, gets the graph out of its dead state, and calls RespawnHero on a later step. The
 * return to the altar and the opponent markers share the target and graph variables used here.
 */
#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "localization/Strings.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/RenderComponent.h"
#include "units/Ammunition.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/DamageTableData.h"
#include "units/HealthManager.h"
#include "units/SkillSlots.h"
#include "units/SkinAttributes.h"
#include "units/SteeringAgentComponent.h"
#include "units/UnitRules.h"
#include "units/UnitServices.h"

namespace {

// MoveFarAway sends a dead body here. If the unit is on "Morto", FixedUpdate then finds it above a
// height of 1 and holds it at kMortoPark, which is itself above 1, so the position is set again
// each step.
constexpr Engine::Vector3 kFarAway{-6000, 100001, -60001};
constexpr Engine::Vector3 kMortoPark{500000, 500000, 50000};

}  // namespace

// A graph damage of 0 still deals 1, and 80 deals 52. The lower bound also keeps the negated value
// from being 0, which SetCurrentHealth would ignore.
int AttributesController::ClampBasicAttack(int value) { return std::clamp(value, 1, 52); }

// The countdown's last step can end slightly below zero; -0.01 becomes 0.49 and the cast cuts it
// to 0, so no negative second is shown.
int AttributesController::RespawnLabel(float secondsLeft) { return static_cast<int>(secondsLeft + 0.5f); }

// Negative values hurt, positive ones heal. Armour comes off first, then the role modifier applies
// between two different heroes, so the modifier scales what armour let through.
void AttributesController::SetCurrentHealth(int hpValue, bool ignoreArmor, bool ignoreInvincibility,
                                            AttributesController* origin) {
  int h = hpValue;
  // A dead unit takes neither damage nor healing, which keeps a second hit from running Die again.
  // Invincibility stops damage only, so healing still gets through.
  if (h == 0 || (h < 0 && isInvincible && !ignoreInvincibility) || hpCurrent < 1 || onMortoLayer()) return;
  if (h < 0 && !ignoreArmor) h = UnitRules::ThroughArmour(h, armor, armorBuff);
  float factor = 1.0f;
  if (h < 0 && origin && origin != this && isHero() && origin->isHero()) {
    factor = DamageTableData::GetModifier(origin->characterRole(), characterRole());
    // With a factor of 1.5, -30 becomes -45. A small factor can round a hit to 0, which is why h
    // is tested again before the event and the damage number.
    h = Engine::Mathf::RoundToInt(factor * static_cast<float>(h));
  }
  // Only the top is limited here: at 110 of 100 + 20, a heal of 30 gives 120. A killing blow may
  // leave a negative value, which listeners of onReceiveDamage can see until Die sets it to 0.
  hpCurrent = std::min(hpCurrent + h, hpMax + hpMaxBuff);
  if (h != 0 && !onMortoLayer()) {
    if (h < 0) onReceiveDamage.Invoke(h);
    const bool involvesPlayer = isControlled() || (origin && origin->isControlled());
    if (involvesPlayer) UnitServices::hud().damageNumber(transform()->position(), h, factor);
  }
  // Die runs before the health bar is updated, so the bar gets 0 and not the negative remainder.
  if (hpCurrent < 1) Die();
  if (healthManager) healthManager->SetHp(static_cast<float>(hpCurrent));
  if (isHero() && onBlueLayer()) CheckNearDeath();
}

// The order matters: whatever depends on the unit's layer or active state is read before "ZeroHP"
// goes out, since that event can change both.
void AttributesController::Die() {
  if (characterType == CharacterType::Minion && graphIsValid()) {
    UnitServices::matchStatistics().minionLeftLane(*this);
    if (onRedLayer()) {
      // The coin shows the kill's gold; the results pay it with the match's other gold, in their one
      // commit (crediting it here as well paid every minion twice).
      UnitServices::hud().coinEffect(transform()->position(), Constants::GOLD_PER_MINION);
    }
  }
  hpCurrent = 0;
  // A skill cut short by death is reset through the slot the graph names in indexSkill.
  if (activeStateName() == "Skill" && skillController && behavior_) {
    if (Engine::GameObject* skill = skillController->skill(behavior_->GetInt("indexSkill"))) {
      skill->SendMessage("ResetScript", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  if (stunEffect) stunEffect->SendMessage("Deactivate", {}, Engine::SendMessageOptions::DontRequireReceiver);
  // The agent's request ends with the steering, so no re-plan walks the body on.
  if (pathAgent) pathAgent->Stop();
  if (steeringAgent) steeringAgent->StopSteering();
  // CheckDeathMessages runs at the end of Die. Reading the layer there would find "Morto", and a
  // fallen enemy tower would be announced as an ally's.
  layerAtDeath_ = gameObject()->layer();
  SendGraphEvent("ZeroHP");
  mantainOpponent = false;
  returningToAltar = false;
  myLastOpponent = nullptr;
  gameObject()->SendMessage("Death", {}, Engine::SendMessageOptions::DontRequireReceiver);
  // The body stays in place for 2 or 4 seconds, so DeathFX, due after 1, still plays where the
  // unit fell. Towers and bases are not moved.
  if (characterType == CharacterType::Minion) Invoke("MoveFarAway", 2.0f);
  if (characterType == CharacterType::Hero) Invoke("MoveFarAway", 4.0f);
  if (healthManager) healthManager->SetHp(0);
  SetMinimapMarkerVisible(false);
  if (soundEffect && AudioManager::instance) AudioManager::instance->Stop(soundEffect.get(), true);
  Invoke("DeathFX", 1.0f);
  if (isHero()) UnitServices::items().checkDeadHeroes();
  DisableOpponentFeedback();
  if (cameraTarget && !onMortoLayer()) cameraTarget->SetPosition(transform()->position());
  ++totalDead;
  CheckDeathMessages();
}

void AttributesController::CheckDeathMessages() {
  // layerAtDeath_ is -1 until the first death; before that the object's own layer decides.
  // Messages take the blue side's view, and only towers and heroes have one.
  const int layer = layerAtDeath_ >= 0 ? layerAtDeath_ : gameObject()->layer();
  if (characterType == CharacterType::Tower) {
    UnitServices::hud().showMessage(layer == redStructureLayer ? Strings::EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED.str()
                                                               : Strings::EVENT_FEEDBACK_ALLY_TOWER_DESTROYED.str());
  } else if (characterType == CharacterType::Hero) {
    if (layer == redLayer) {
      UnitServices::hud().showMessage(Strings::EVENT_FEEDBACK_ENEMY_HERO_KILLED.str() + GetLocalizedName());
    } else if (isControlled()) {
      UnitServices::hud().showMessage(Strings::EVENT_FEEDBACK_SELECTED_HERO_KILLED.str());
    } else {
      UnitServices::hud().showMessage(Strings::EVENT_FEEDBACK_ALLY_HERO_KILLED.str() + GetLocalizedName());
    }
  }
}

void AttributesController::CheckNearDeath() {
  UnitServices::playerControl().nearDeath();
}

void AttributesController::MoveFarAway() {
  transform()->SetPosition(kFarAway);
  if (healthManager) healthManager->HideHealthBar();
}

void AttributesController::DeathFX() {
  if (fxDeath) fxDeath->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

// Index 1 picks the first sound, any other the second, and it plays even without an opponent. A
// ranged unit only fires here; onAttack for a shot is raised by RangedAttack.
void AttributesController::Attack(int idxSound, bool) {
  Engine::AudioSource* sound = idxSound == 1 ? attackSound1.get() : attackSound2.get();
  if (sound && AudioManager::instance) AudioManager::instance->Play(sound);
  targetOpponent = GraphObject("Opponent");
  Engine::GameObject* opponent = targetOpponent.get();
  if (isRanged) {
    if (opponent) FireProjectile(opponent);
    return;
  }
  if (!opponent) return;
  auto* victim = opponent->GetComponent<AttributesController>();
  if (!victim || !victim->graphIsValid()) return;
  for (const auto& effect : MeleeAttackEffects) {
    if (!effect) continue;
    effect->transform()->SetPosition(opponent->transform()->position());
    effect->SendMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
  // Without a graph the damage reads as 0 and is raised to 1.
  const int d = ClampBasicAttack(behavior_ ? behavior_->GetInt("damage") : 0);
  victim->SetCurrentHealth(-d, false, false, this);
  onAttack.Invoke(-d);
}

void AttributesController::RangedAttack() {
  targetOpponent = GraphObject("Opponent");
  if (!targetOpponent) return;
  if (FireProjectile(targetOpponent.get())) onAttack.Invoke(behavior_ ? behavior_->GetInt("damage") : 0);
}

// The pool is used as a ring: with 10 entries, index 9 is followed by 0. The result tells that
// there was a projectile to try, while hasShot tells whether it left.
bool AttributesController::FireProjectile(Engine::GameObject* opponent) {
  hasShot = false;
  // A unit without a pool (or whose pool was destroyed) has nothing to fire.
  if (lstAmmunition.empty()) return false;
  if (shootIndex >= static_cast<int>(lstAmmunition.size())) shootIndex = 0;
  Ammunition* ammo = lstAmmunition[shootIndex].get();
  if (!ammo) return false;
  // The projectile is switched on before Shoot is called. If Shoot refuses, it is switched off
  // again and shootIndex stays, so the next attack tries the same entry.
  ammo->gameObject()->SetActive(true);
  hasShot = ammo->Shoot(this, opponent->transform());
  if (hasShot) {
    shootIndex = (shootIndex + 1) % static_cast<int>(lstAmmunition.size());
  } else {
    ammo->gameObject()->SetActive(false);
  }
  return true;
}

// The buffed maximum counts: 60 of 100 + 20 gives 50. A maximum of 0 gives 0 instead of a division
// by zero.
float AttributesController::GetPercentualHP() const {
  const int maximum = hpMax + hpMaxBuff;
  // Scaled before the division, so a whole percentage (60 of 100) comes out exact.
  return maximum > 0 ? static_cast<float>(hpCurrent) * 100.0f / static_cast<float>(maximum) : 0.0f;
}

void AttributesController::FixedUpdate() {
  if (!bAwakened) return;
  const float dt = Engine::Time::fixedDeltaTime();
  // Asked only where the answer matters, and before anything this step does could change it.
  if (hpCurrent < 1) {
    if (isControlled()) UnitServices::playerControl().clearPlayerOpponent();
    targetOpponent = nullptr;
  } else if (myLayer == mortoLayer && isControlled()) {
    myLayer = kMorePlayerLayer;
    gameObject()->SetLayer(kMorePlayerLayer);
  }
  if (Engine::GameObject* opponentObject = targetOpponent.get()) {
    const AttributesController* opponent = Of(opponentObject);
    if (opponent && opponent->hpCurrent < 1) {
      if (isControlled()) {
        UnitServices::playerControl().clearPlayerOpponent();
        DisableOpponentFeedback();
        onOpponentDeath.Invoke();
      }
      // Clearing targetOpponent right after the event keeps it from being sent again each step for
      // the same dead opponent.
      SendGraphEvent("InvalidOpponent");
      targetOpponent = nullptr;
    }
  }
  // Buffs run ahead of the two refreshes, so a bonus that changes in this step already counts in
  // its speed and damage.
  BuffBehaviour();
  HealthOverTimeBehaviour();
  RefreshMovementIfChanged();
  RefreshDamage();
  Engine::Transform* self = transform();
  Engine::Vector3 position = self->position();
  // Units that sink are lifted in any state, but only the player's unit is pulled down, and only
  // while idle, chasing or moving. In other states, such as "Skill", it keeps its height.
  if (position.y < kGroundHeight && !onMortoLayer()) {
    self->SetPosition({position.x, kGroundHeight, position.z});
  } else if (isPlayer && position.y > kGroundHeight) {
    const std::string state = activeStateName();
    if (state == "Idle" || state.find("Chase") != std::string::npos || state.find("Move") != std::string::npos) {
      self->SetPosition({position.x, kGroundHeight, position.z});
    }
  }
  // A model at or below its parent's height is put back on the parent's origin, which also removes
  // sideways drift. One raised above it is left alone.
  if (characterModel && characterModel.get() != gameObject() && characterModel->transform()->localPosition().y <= 0 &&
      !onMortoLayer()) {
    characterModel->transform()->SetLocalPosition({});
  }
  if (onMortoLayer() && self->position().y > 1) self->SetPosition(kMortoPark);
  if (isHero()) SkillSlotUpkeep();
  DeadCountdown();
  if (lastTowerSourceAttackedTime > 0) lastTowerSourceAttackedTime -= dt;
  if (returningToAltar) ReturnToAltarStep();
  if (characterType == CharacterType::Minion && rigidbody_) AlternateKinematicWhileAttacking();
}

// An attacking minion's body alternates between kinematic and moved by physics each step. Leaving the
// attack gives the body back to physics, else a minion that left on a kinematic step could never be
// steered again.
void AttributesController::AlternateKinematicWhileAttacking() {
  if (InState(attackState_)) {
    rigidbody_->isKinematic = !rigidbody_->isKinematic;
    attackLeftKinematic_ = rigidbody_->isKinematic;
  } else if (attackLeftKinematic_) {
    // The body is released only if this method left it kinematic; a body made so elsewhere is not
    // touched.
    attackLeftKinematic_ = false;
    rigidbody_->isKinematic = false;
  }
}

void AttributesController::DeadCountdown() {
  const Engine::BehaviourGraph* own = behavior_.get();
  // The wait runs only while the graph says the unit is dead, so a living unit keeps its full
  // respawnHero for its next death.
  if (own && Engine::ValueOf<bool>(isDead_.Get(own->variables()))) {
    if (respawnHero > 0) respawnHero -= Engine::Time::fixedDeltaTime();
    if (heroSlot >= 1) {
      portraitShowsDead_ = true;
      UnitServices::playerControl().heroPortrait(heroSlot, true, std::to_string(RespawnLabel(respawnHero)));
    }
  }
  if (heroSlot >= 1 && hpCurrent >= 1 && portraitShowsDead_) {
    portraitShowsDead_ = false;
    UnitServices::playerControl().heroPortrait(heroSlot, false, "");
  }
  if (respawnHero > 0) return;
  // The graph read above: nothing since could have replaced it.
  if (own && deadState_.HasActive(*own)) {
    // The graphs not in charge are told as well, so none stays in its dead state. Returning here
    // leaves the respawn to a later step, when the graph in use is out of that state.
    for (Engine::BehaviourGraph* graph : {behavior_.get(), behaviorAI.get(), behaviorPlayer.get()}) {
      if (graph) graph->SendEvent("EndDead");
    }
    return;
  }
  if (!isHero() || !behavior_) return;
  behavior_->SetBool("isDead", false);
  behavior_->SetBool("isValid", true);
  if (behavior_->HasVariable("timeToRespawn")) {
    const float wait = behavior_->GetFloat("timeToRespawn");
    // Grows by one with each respawn until it reaches 7: 6 becomes 7, and 7 stays.
    if (wait < 7) behavior_->SetFloat("timeToRespawn", wait + 1);
  }
  SetGraphObject("Opponent", nullptr);
  RespawnHero();
}

void AttributesController::RespawnHero() {
  if (!bAwakened) return;
  if (healthManager) healthManager->ShowHealthBar();
  // The layer comes back first, because onBlueLayer just below reads it.
  SetLayers(myStringLayer.empty() ? Engine::LayerMask::LayerToName(myLayer) : myStringLayer);
  // Drops the timers Die started. After a wait shorter than 4 seconds, a hero's pending
  // MoveFarAway would otherwise carry the respawned hero off.
  CancelInvoke();
  const bool blue = onBlueLayer();
  // Passive items are switched around DebuffAll, then set again before the hit points are filled,
  // so a bonus to hpMaxBuff is part of the total. Slots count from 1, the item index from 0.
  if (blue) UnitServices::items().passiveItems(heroSlot - 1, false);
  DebuffAll();
  if (blue) UnitServices::items().passiveItems(heroSlot - 1, true);
  // Set directly, since SetCurrentHealth ignores a unit below 1.
  hpCurrent = hpMax + hpMaxBuff;
  RefreshHpMax();
  RefreshMovement();
  RefreshAttackRange();
  RefreshViewAndChaseRange();
  // This is the wait for the next death, not the one just ended: 3 seconds at a deathCount of 0, 8
  // at 5, and 15 from 12 on.
  respawnHero = static_cast<float>(std::min(deathCount + 3, 15));
  ++deathCount;
  if (!spawnPoint) {
    if (Engine::GameObject* point = GraphObject("SpawnPoint")) spawnPoint = point->transform();
  }
  if (spawnPoint) transform()->SetPosition(spawnPoint->position());
  SetMinimapMarkerVisible(true);
  if (isHero()) {
    ActiveHeroRenderer(true);
    if (heroSlot >= 1) {
      portraitShowsDead_ = false;
      UnitServices::playerControl().heroPortrait(heroSlot, false, "");
    }
    if (isControlled()) {
      if (soundEffect && AudioManager::instance) {
        AudioManager::instance->Play(soundEffect.get(), AudioManager::LoadClip(respawAudio), false);
      }
      CheckNearDeath();
    }
    gameObject()->SendMessage("Respawn", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
  if (rigidbody_) rigidbody_->isKinematic = false;
  if (Engine::Transform* shadow = transform()->Find("Graphics/_high/shadow")) {
    if (auto* renderer = shadow->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(true);
  }
  // Raised last, so listeners find the unit placed, healed and visible.
  onRespawn.Invoke();
}

void AttributesController::ReturnToAltar(bool showMessage) {
  if (!isControlled() || onMortoLayer()) return;
  if (showMessage) {
    UnitServices::hud().showMessage(Strings::EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER.str());
  }
  returningToAltar = true;
  // The old chase is dropped before the marker moves, so no answer of it reads as arrival home.
  UnitServices::computerHeroes().chaseTarget(*this, nullptr);
  SetGraphObject("Opponent", nullptr);
  if (target && spawnPoint) target->transform()->SetPosition(spawnPoint->position());
  UnitServices::computerHeroes().chaseTarget(*this, target.get());
  SendGraphEvent("Target Set");
}

// Runs each step of the way home and clears the opponent again, so a new one can't draw the unit
// off. The marker leads back along the lane: at laneWayPoint 3 it stands on waypoint 2, and below
// 1 on the spawn point.
void AttributesController::ReturnToAltarStep() {
  SetGraphObject("Opponent", nullptr);
  if (!target) return;
  const bool blue = onBlueLayer();
  if (!blue && !onRedLayer()) return;
  if (laneWayPoint < 1) {
    if (spawnPoint) target->transform()->SetPosition(spawnPoint->position());
  } else if (Engine::GameObject* waypoint = UnitServices::lanes().laneWaypoint(LaneNumber, blue, laneWayPoint - 1)) {
    target->transform()->SetPosition(waypoint->transform()->position());
  }
  SendGraphEvent("Target Set");
}

// A computer hero following a minion stands still each time it catches up, and runs again once
// a new path is under way.
void AttributesController::CrossFadeWhileFollowing(const char* clip) {
  if (isControlled() || !isHero() || activeStateName() != "Follow Minions") return;
  Engine::Transform* graphics = transform()->Find("Graphics");
  auto* animation = graphics ? graphics->GetComponent<Engine::Animation>() : nullptr;
  if (animation) animation->CrossFade(clip);
}

void AttributesController::OnSteeringRequestSucceeded() {
  CrossFadeWhileFollowing("idle");
  if (!returningToAltar) return;
  SendGraphEvent("OnNavigationRequestSucceeded");
  // Reaching a waypoint on the way also succeeds, so the return ends only within 1.5 of the spawn
  // point.
  if (spawnPoint && (spawnPoint->position() - transform()->position()).magnitude() < 1.5f) returningToAltar = false;
}

void AttributesController::OnPathRequestSucceeded() { CrossFadeWhileFollowing("run"); }

// FixedUpdate runs the interval down, so a structure under steady attack is announced once per
// interval, 15 seconds by default.
void AttributesController::CheckDamagedMessages() {
  if (lastTowerSourceAttackedTime > 0 || gameObject()->layer() != blueStructureLayer) return;
  if (characterType != CharacterType::Tower && characterType != CharacterType::Source) return;
  UnitServices::hud().showMessage(characterType == CharacterType::Source
                                      ? Strings::EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK.str()
                                      : Strings::EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK.str());
  lastTowerSourceAttackedTime = feedbackTowerSourceAttackedInterval;
  if (minimapAlertEnabled) InvokeRepeating("MinimapAttackedFeedback", 0.3f, 0.3f);
}

// By default 12 flips 0.3 seconds apart last 3.6 seconds, well inside the message interval, so one
// series ends before the next begins. The final reset restores the normal look for an odd count
// too.
void AttributesController::MinimapAttackedFeedback() {
  ++minimapFeedbackRepeated;
  minimapAlert = !minimapAlert;
  if (minimapFeedbackRepeated >= minimapFeedbackTimes) {
    CancelInvoke("MinimapAttackedFeedback");
    minimapFeedbackRepeated = 0;
    minimapAlert = false;
  }
}

void AttributesController::SetReadyToSpawn() {
  readyToSpawn = true;
  if (bAwakened) SetMinimapMarkerVisible(true);
}

void AttributesController::ActiveHeroRenderer(bool active) {
  if (skinsList.empty()) return;
  // With three skins, index 5 shows the last and -1 the first.
  const int index = std::clamp(m_skinIndex, 0, static_cast<int>(skinsList.size()) - 1);
  if (!skinsList[index]) return;
  for (auto* renderer : skinsList[index]->renderers()) renderer->SetEnabled(active);
}

void AttributesController::SetMinimapMarkerVisible(bool visible) {
  if (!healthManager || !healthManager->mapX) return;
  if (auto* renderer = healthManager->mapX->GetComponent<Engine::RenderComponent>()) renderer->SetEnabled(visible);
}

// The marker is not switched off, only taken off the opponent and moved far below
// feedbackTransform.
void AttributesController::ParkMarker(Engine::Transform* marker) {
  if (!marker || !feedbackTransform) return;
  marker->SetParent(feedbackTransform.get(), false);
  marker->SetLocalPosition(disableFeedbackPosition);
}

void AttributesController::SetOpponentFeedback(Engine::Transform* opponent) {
  if (!isPlayer || !opponent) {
    DisableOpponentFeedback();
    return;
  }
  Engine::Transform* shown = nullptr;
  if (opponent->CompareTag("Hero") || opponent->CompareTag("Minion")) shown = enemyFeedback.get();
  else if (opponent->CompareTag("Tower")) shown = towerFeedback.get();
  else if (opponent->CompareTag("Nexus")) shown = sourceFeedback.get();
  if (shown) {
    // Only one marker is in use at a time. As a child of the opponent it follows without further
    // updates.
    for (Engine::Transform* marker : {enemyFeedback.get(), towerFeedback.get(), sourceFeedback.get()}) {
      if (marker != shown) ParkMarker(marker);
    }
    shown->SetParent(opponent, false);
    shown->SetLocalRotation(Engine::Quaternion::identity());
    shown->SetLocalPosition({});
  }
  UnitServices::playerControl().updateTargetPanel(opponent->GetComponent<AttributesController>());
}

void AttributesController::DisableOpponentFeedback() {
  // Die calls this for every unit. One without markers leaves here, so its death does not clear
  // the player's target panel.
  if (!enemyFeedback) return;
  ParkMarker(enemyFeedback.get());
  ParkMarker(towerFeedback.get());
  ParkMarker(sourceFeedback.get());
  UnitServices::playerControl().updateTargetPanel(nullptr);
}
