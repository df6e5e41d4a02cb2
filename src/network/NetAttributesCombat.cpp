// A networked unit in play: hit points (changed only on the server), death and its messages, basic
// attacks, and the upkeep of every physics step.
#include <algorithm>
#include <cmath>

#include "localization/Strings.h"
#include "network/NetAmmunition.h"
#include "network/NetAttributesController.h"
#include "network/NetFSMWrapper.h"
#include "network/NetHealthManager.h"
#include "network/NetInputController.h"
#include "network/NetInteraction_Chase.h"
#include "network/NetLaneWaypointController.h"
#include "network/NetSkillController.h"
#include "network/NetSmoothRigidbody.h"
#include "network/Network.h"
#include "network/PostMatchMP.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/UIProgressBar.h"
#include "units/AudioManager.h"
#include "units/SteeringAgentComponent.h"
#include "units/UnitRules.h"

namespace {

constexpr const char* kLogContext = "NetAttributesController";
// Where dead minions and heroes are put once their delay has passed, well away from the field.
constexpr Engine::Vector3 kFarAway{-6000, 100001, -60001};
constexpr Engine::Vector3 kMortoPark{500000, 500000, 50000};
constexpr float kMinionFarAwaySeconds = 2;
constexpr float kHeroFarAwaySeconds = 4;
constexpr float kDeathFxSeconds = 1;
constexpr float kMinimapBlinkSeconds = 0.3f;
constexpr float kAltarArrival = 1.5f;
constexpr float kSmoothedMaxDistance = 10;
// Converts the movement stat into a speed: 350 becomes 5.
constexpr float kMovementPerSpeed = 70;

// Negative because SetCurrentHealth takes harm as a negative change. The fraction is cut before
// the sign is turned: 50.7 with a buff of 5 gives -55.
int BasicDamage(float damage, int damageBuff) { return -static_cast<int>(damage + static_cast<float>(damageBuff)); }

void ShowRenderer(Engine::RenderComponent* renderer, bool shown) {
  if (renderer) renderer->SetEnabled(shown);
}

}  // namespace

// Changes hit points on the server: a negative value harms, a positive one heals. Invincibility
// and armour act on harm alone, and the health bar is updated whether the unit survives or dies.
void NetAttributesController::SetCurrentHealth(int hpValue, int aggressorIndex, bool ignoreArmor,
                                               bool ignoreInvincibility) {
  if (hpValue == 0 || !Network::isServer()) return;
  if (hpValue < 0 && isInvincible && !ignoreInvincibility) return;
  // A dead unit takes no further change, so a late heal cannot revive it and a second blow in the
  // same step cannot run Die again.
  if (hpCurrent < 1) return;
  int change = hpValue;
  if (change < 0 && !ignoreArmor) change = UnitRules::ThroughArmour(change, armor, armorBuff);
  // The buffed maximum is the ceiling: 90 plus a heal of 30 with a maximum of 100 gives 100. There
  // is no floor here, as Die sets the value to 0.
  hpCurrent = std::min(hpCurrent + change, hpMax + hpMaxBuff);
  if (hpCurrent < 1) {
    Die(aggressorIndex);
  } else {
    if (isHero() && !isPlayer) {
      gameObject()->SendMessage("CheckAttackedReaction", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
    CheckDamagedMessages();
  }
  if (NetHealthManager) NetHealthManager->SetHp(static_cast<float>(hpMax + hpMaxBuff), static_cast<float>(hpCurrent));
  if (isPlayer) RefreshHPLabel();
}

// Turns a lethal change into the dead state: stops what the unit was doing, relays the event,
// schedules the removal and the effect, then counts the death and the kill.
void NetAttributesController::Die(int aggressorIndex) {
  // Overkill is cut off: a blow of 80 at 30 hit points leaves 0, not -50.
  hpCurrent = 0;
  // Has to come before ZeroHP is relayed, since that event may take the graph out of the Skill
  // state and the running skill would then not be reset. The slot number comes from the graph, so
  // it is checked before it is used as an index.
  if (InState("Skill") && skillController) {
    const int slot = graph()->GetInt("indexSkill");
    if (skillController->ValidSkill(slot, "the death's skill reset")) {
      if (Engine::GameObject* skill = skillController->skill[slot].get()) {
        skill->SendMessage("ResetScript", {}, Engine::SendMessageOptions::DontRequireReceiver);
      }
    }
  }
  if (stunEffect) stunEffect->gameObject()->SendMessage("Deactivate", {}, Engine::SendMessageOptions::DontRequireReceiver);
  Relay("ZeroHP");
  mantainOpponent = false;
  returningToAltar = false;
  myLastOpponent = nullptr;
  isDead = true;
  // Delayed so that the body stays in view for a while, 2 seconds for a minion and 4 for a hero. A
  // unit with neither tag is not moved from here.
  if (gameObject()->CompareTag(TAG_MINION)) Invoke("MoveFarAway", kMinionFarAwaySeconds);
  if (gameObject()->CompareTag(TAG_HERO)) Invoke("MoveFarAway", kHeroFarAwaySeconds);
  if (NetHealthManager) NetHealthManager->SetHp(static_cast<float>(hpMax + hpMaxBuff), 0);
  SetMinimapMarkerShown(false);
  Invoke("DeathFX", kDeathFxSeconds);
  if (soundEffect && AudioManager::instance) AudioManager::instance->Stop(soundEffect.get(), true);
  ShowRenderer(shadow.get(), false);
  DisableOpponentFeedback();
  // Sets the camera's target on the place of death while the unit is still there, before
  // MoveFarAway carries it off.
  if (cameraTarget && !onMortoLayer()) cameraTarget->SetPosition(transform()->position());
  ++totalDead;
  CheckDeathMessages();
  // A negative index credits nobody; a projectile's shooterIndex starts out as one.
  if (aggressorIndex >= 0) {
    if (PostMatchMP* results = PostMatchMP::instance.get()) results->AddKill(matchIndex, aggressorIndex);
    else Engine::Debug::LogWarning("no networked results screen: the kill is not counted", kLogContext);
  }
}

// The server decides deaths and shows none of their messages; how a client comes to show them
// belongs to the transport.
void NetAttributesController::CheckDeathMessages() {
  if (Network::isServer()) return;
  if (characterType == CharacterType::Tower) {
    // The wording is fixed to the blue side's view: a fallen red structure is the enemy's and a
    // fallen blue one an ally's.
    ShowMessage(myLayer == redStructureLayer ? Strings::EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED.str()
                                             : Strings::EVENT_FEEDBACK_ALLY_TOWER_DESTROYED.str());
  } else if (characterType == CharacterType::Hero) {
    const NetInputController* input = NetInputController::instance.get();
    // The red test comes first, so the message for the player's own hero can appear just for a
    // hero off the red layer.
    if (onRedLayer()) ShowMessage(Strings::EVENT_FEEDBACK_ENEMY_HERO_KILLED.str() + sName);
    else if (input && input->hero.get() == gameObject()) ShowMessage(Strings::EVENT_FEEDBACK_SELECTED_HERO_KILLED.str());
    else ShowMessage(Strings::EVENT_FEEDBACK_ALLY_HERO_KILLED.str() + sName);
  }
}

void NetAttributesController::CheckDamagedMessages() {
  // The timer set below works as a throttle: until FixedUpdate has run it down, further hits on
  // this structure raise no new message and start no second blink.
  if (lastTowerSourceAttackedTime > 0 || myLayer != blueStructureLayer) return;
  if (characterType != CharacterType::Tower && characterType != CharacterType::Source) return;
  ShowMessage(characterType == CharacterType::Source ? Strings::EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK.str()
                                                     : Strings::EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK.str());
  lastTowerSourceAttackedTime = feedbackTowerSourceAttackedInterval;
  if (minimapAlertMaterial) InvokeRepeating("MinimapAttackedFeedback", kMinimapBlinkSeconds, kMinimapBlinkSeconds);
}

// Swaps the minimap marker between its two materials at each call and ends its own repetition
// after minimapFeedbackTimes calls.
void NetAttributesController::MinimapAttackedFeedback() {
  if (!NetHealthManager) return;
  auto* marker = NetHealthManager->mapX ? NetHealthManager->mapX->GetComponent<Engine::RenderComponent>() : nullptr;
  ++minimapFeedbackRepeated;
  // The count has already been raised, so a missing marker does not keep the repetition going.
  if (marker) {
    const bool showsOriginal = marker->sharedMaterial() == minimapOriginalMaterial;
    marker->SetSharedMaterial(showsOriginal ? minimapAlertMaterial : minimapOriginalMaterial);
  }
  if (minimapFeedbackRepeated < minimapFeedbackTimes) return;
  CancelInvoke("MinimapAttackedFeedback");
  minimapFeedbackRepeated = 0;
  // The last swap may have left the alert material showing, so the original is put back
  // explicitly.
  if (marker) marker->SetSharedMaterial(minimapOriginalMaterial);
}

void NetAttributesController::DeathFX() {
  if (fxDeath) fxDeath->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

void NetAttributesController::MoveFarAway() {
  transform()->SetPosition(kFarAway);
  if (NetHealthManager) NetHealthManager->HideHealthBar();
}

float NetAttributesController::GetPercentualHP() const {
  const int maximum = hpMax + hpMaxBuff;
  // 45 of 60 gives 75. A maximum of 0 or less gives 0 instead of a division by zero.
  return maximum > 0 ? static_cast<float>(hpCurrent) / static_cast<float>(maximum) * 100.0f : 0.0f;
}

void NetAttributesController::ParkMarker(Engine::Transform* marker) {
  if (!marker || !feedbackTransform) return;
  marker->SetParent(feedbackTransform.get(), false);
  marker->SetLocalPosition(disableFeedbackPosition);
}

void NetAttributesController::DisableOpponentFeedback() {
  // The enemy marker stands for the whole set: without it the tower and source markers are left
  // alone too.
  if (!enemyFeedback) return;
  ParkMarker(enemyFeedback.get());
  ParkMarker(towerFeedback.get());
  ParkMarker(sourceFeedback.get());
}

// Passes a changed maximum to the health bar; the current hit points are shown as they are,
// neither raised nor cut.
void NetAttributesController::RefreshHpMax() {
  if (!NetHealthManager) return;
  const float maximum = static_cast<float>(hpMax + hpMaxBuff);
  NetHealthManager->StartHealth(maximum);
  NetHealthManager->SetHp(maximum, static_cast<float>(hpCurrent));
}

void NetAttributesController::RefreshDamage() {
  if (!Network::isServer()) return;
  if (Engine::BehaviourGraph* own = graph()) {
    // ServerShot reads this number back as its damage, so it must be current before a shot. It is
    // positive here: 50.7 with a buff of 5 gives 55.
    own->SetInt("damage", static_cast<int>(std::floor(damage)) + damageBuff);
  }
}

// The smoothed body of a networked unit runs at the cap's speed; its steering agent at the stat's.
void NetAttributesController::RefreshMovement() {
  const float total = movement + movementBuff;
  if (auto* smoothed = GetComponent<NetSmoothRigidbody>()) {
    if (total > 0) {
      // A cap of 700 gives the body a maximum speed of 10, whatever the unit's own stat is, as
      // long as that stat with its buff is above 0.
      smoothed->maxSpeed = movementCap / kMovementPerSpeed;
      movementTotal = UnitRules::CappedMovement(total, movementCap);
    } else {
      smoothed->maxSpeed = 0;
    }
    smoothed->maxDistance = kSmoothedMaxDistance;
  }
  // Slowing buffs can take the total to 0 or below; the agent then stands still instead of getting
  // a negative speed.
  if (steeringAgent) steeringAgent->m_maxSpeed = total > 0 ? total / kMovementPerSpeed : 0.0f;
}

// A ranged unit fires a projectile that brings the damage later; a melee unit strikes its graph's
// opponent at once.
void NetAttributesController::Attack(int idxSound, bool isRangedObsolete) {
  if (isRanged) {
    if (Network::isServer()) ServerShot();
    return;
  }
  targetOpponent = GraphObject("Opponent");
  auto* victim = targetOpponent ? targetOpponent->GetComponent<NetAttributesController>() : nullptr;
  const Engine::BehaviourGraph* theirs = victim ? victim->graph() : nullptr;
  // A victim without attributes or graph, or whose graph does not mark it valid, takes no blow.
  if (!theirs || !theirs->GetBool("isValid")) return;
  victim->SetCurrentHealth(BasicDamage(damage, damageBuff), matchIndex, false, false);
}

// Fires at the graph's opponent with damage worked out from the stats directly, whereas ServerShot
// takes it from the graph.
void NetAttributesController::RangedAttack() {
  targetOpponent = GraphObject("Opponent");
  if (targetOpponent) FireFromPool(targetOpponent.get(), BasicDamage(damage, damageBuff));
}

// Fires from either side of the network: the server takes its opponent from the graph and sends
// real damage, while a client uses netOpponent, plays the sound and launches a projectile that
// carries 0.
void NetAttributesController::ServerShot() {
  const bool server = Network::isServer();
  targetOpponent = server ? GraphObject("Opponent") : netOpponent.get();
  if (!targetOpponent) return;
  if (!server) PlayAttackSound(0);
  // A single entry means that just the template is there. The pool has to be built before firing,
  // or the template itself would be sent off.
  if (lstAmmunition.size() == 1) BuildAmmunitionPool();
  const Engine::BehaviourGraph* own = graph();
  FireFromPool(targetOpponent.get(), server && own ? -own->GetInt("damage") : 0);
}

// A refused shot (an invisible target) goes back to the pool at once.
bool NetAttributesController::FireFromPool(Engine::GameObject* opponent, int hitDamage) {
  hasShot = false;
  if (lstAmmunition.empty()) return false;
  // Brings an index left outside the pool, for instance after the list changed size, back to the
  // start.
  if (shootIndex < 0 || shootIndex >= static_cast<int>(lstAmmunition.size())) shootIndex = 0;
  NetAmmunition* ammo = lstAmmunition[shootIndex].get();
  if (!ammo) return false;
  // Pooled projectiles wait switched off; this one has to be on for its Update to move it.
  ammo->gameObject()->SetActive(true);
  hasShot = ammo->Shoot(transform()->position(), opponent->transform(), static_cast<float>(hitDamage), matchIndex);
  if (!hasShot) {
    ammo->gameObject()->SetActive(false);
    return false;
  }
  // Moves round the pool, from 4 back to 0 with five entries. A refused shot does not get here, so
  // the same projectile is tried next time.
  shootIndex = (shootIndex + 1) % static_cast<int>(lstAmmunition.size());
  return true;
}

// Sounds belong to clients, so the server returns at once. Index 1 picks attackSound1 and every
// other value attackSound2.
void NetAttributesController::PlayAttackSound(int index) {
  if (Network::isServer()) return;
  Engine::AudioSource* source = index == 1 ? attackSound1.get() : attackSound2.get();
  if (source && AudioManager::instance) AudioManager::instance->Play(source);
}

// For a player the asked slot must be ready. For other units the slot number is not consulted:
// what counts is whether some skill is being aimed or used.
bool NetAttributesController::GetCanUseSkill(int skill) const {
  const NetSkillController* slots = skillController.get();
  // Guards the array access below: past this line a player's slots exist and the index is valid.
  if (isPlayer && (!slots || !slots->ValidSkill(skill, "GetCanUseSkill"))) return false;
  using State = NetSkillController::state;
  const bool ready = isPlayer && slots->skillState[skill] == State::Ready;
  bool busy = false;
  for (int i = 0; !isPlayer && slots && i < NetSkillController::kSkills; ++i) {
    busy = busy || slots->skillState[i] == State::Anticipation || slots->skillState[i] == State::Using;
  }
  return UnitRules::CanUseSkill(isPlayer, activeStateName(), ready, busy);
}

// Runs the unit's upkeep in a fixed order. Targets are checked first, so that the rest of the step
// does not work with a dead opponent, and nothing runs until bAwakened is set.
void NetAttributesController::FixedUpdate() {
  if (!bAwakened) return;
  const float dt = Engine::Time::fixedDeltaTime();
  TargetValidity();
  RefreshMovement();
  RefreshDamage();
  // Buffs before effects over time, so that a buff's armour counts in this step's applications.
  BuffBehaviour();
  HealthOverTimeBehaviour();
  PositionFixes();
  if (isHero() && skillController) {
    // Taken after the buffs and effects have run, so a state change they caused already counts for
    // both kinds of slot.
    const SlotStep step{*skillController, UnitRules::BlocksSkills(activeStateName()), isPlayer && Network::isClient(), dt};
    SkillSlotUpkeep(step);
    ItemSlotUpkeep(step);
  }
  if (Network::isClient() && isPlayer && isDead) spawnContClient = std::max(0.0f, spawnContClient - dt);
  RespawnWait();
  if (lastTowerSourceAttackedTime > 0) lastTowerSourceAttackedTime -= dt;
  if (returningToAltar) ReturnToAltarStep();
  if (characterType == CharacterType::Minion && InState("Attack")) {
    if (auto* body = GetComponent<Engine::Rigidbody>()) body->isKinematic = !body->isKinematic;
  }
}

// Drops targets that no longer make sense: a dead unit gives up its own, and a living one lets go
// of an opponent that is dead. On the local player's client the input controller's target is
// cleared with it.
void NetAttributesController::TargetValidity() {
  NetInputController* input = NetInputController::instance.get();
  const bool localClient = isPlayer && Network::isClient();
  if (hpCurrent < 1) {
    targetOpponent = nullptr;
    if (localClient && input) input->targetOpponent = nullptr;
  }
  if (!targetOpponent) return;
  const auto* opponent = targetOpponent->GetComponent<NetAttributesController>();
  if (!opponent || opponent->hpCurrent >= 1) return;
  if (localClient) {
    if (auto* manager = sceneObjects_.FindComponent<NetInputController>("InputManager")) manager->targetOpponent = nullptr;
    DisableOpponentFeedback();
  }
  SendGraphEvent("InvalidOpponent");
  targetOpponent = nullptr;
}

// Keeps a unit from sinking below height 0. On the other layer the rule is reversed: a unit found
// above height 1 is sent to the parking place.
void NetAttributesController::PositionFixes() {
  Engine::Transform* self = transform();
  const Engine::Vector3 at = self->position();
  if (!onMortoLayer()) {
    if (at.y < 0) self->SetPosition({at.x, 0, at.z});
    if (characterModel && characterModel->transform()->localPosition().y <= 0) characterModel->transform()->SetLocalPosition({});
  } else if (at.y > 1) {
    self->SetPosition(kMortoPark);
  }
}

void NetAttributesController::SkillSlotUpkeep(const SlotStep& step) {
  NetSkillController* slots = &step.slots;
  const bool busy = step.busy, local = step.local;
  const float dt = step.dt;
  using State = NetSkillController::state;
  // The cooldown list may be shorter or longer than the fixed slot arrays, so the smaller size
  // bounds the loop.
  const int count = std::min<int>(static_cast<int>(cooldownSkills.size()), NetSkillController::kSkills);
  for (int i = 0; i < count; ++i) {
    const int level = slots->skillLevels[i];
    const State state = slots->skillState[i];
    // The inGray tests make sure Grayscale is called on a change, not at every step.
    if (level < 1 && !slots->inGray[i]) slots->Grayscale(i, true);
    if (busy && !slots->inGray[i]) slots->Grayscale(i, true);
    // Colour comes back when the slot is learned, ready and unblocked; a slot still cooling down
    // keeps its grey.
    if (!busy && level >= 1 && state == State::Ready && slots->inGray[i]) slots->Grayscale(i, false);
    if (local && slots->initiated[i] && skillSlots[i]) {
      if (Engine::Transform* cancel = skillSlots[i]->Find("Cancel")) cancel->gameObject()->SetActive(state == State::Anticipation);
    }
    if (state != State::InCooldown || i >= static_cast<int>(cooldownToCast.size())) continue;
    const UnitRules::CooldownStep step =
        UnitRules::AdvanceCooldown(cooldownSkills[i], cooldownToCast[i], abilityRegeneration + abilityRegenerationBuff, dt);
    if (step.done) {
      // The local copy of the state was read earlier, so the grey is lifted in the next step at
      // the soonest.
      slots->skillState[i] = State::Ready;
      if (local && cooldownBar[i]) cooldownBar[i]->SetValue(1);
    } else if (step.advanced && local && cooldownBar[i]) {
      cooldownBar[i]->SetValue(step.fill);
    }
  }
}

// Item cooldowns run by the physics step alone: the speed factor only decides whether they run.
void NetAttributesController::ItemSlotUpkeep(const SlotStep& step) {
  NetSkillController* slots = &step.slots;
  const bool busy = step.busy, local = step.local;
  const float dt = step.dt;
  using State = NetSkillController::state;
  const int count = std::min<int>(static_cast<int>(cooldownItems.size()), NetSkillController::kItems);
  for (int j = 0; j < count; ++j) {
    const State state = slots->itemState[j];
    if (state == State::Empty) continue;
    if (busy && !slots->itemInGray[j]) slots->ItemGrayscale(j, true);
    if (!busy && state == State::Ready && slots->itemInGray[j]) slots->ItemGrayscale(j, false);
    // From here on the work is for the local player's client; elsewhere item cooldowns do not
    // advance in this method.
    if (!local) continue;
    if (Engine::Transform* item = slots->itemSlots[j].get()) {
      if (Engine::Transform* cancel = item->Find("Cancel")) cancel->gameObject()->SetActive(state == State::Anticipation);
    }
    if (state != State::InCooldown) continue;
    // The timer counts up and is compared before the step is added. At 2 of 5 seconds the bar
    // stands at 0.4.
    if (cooldownItems[j] >= cooldownToUseItem[j]) {
      if (itemCooldownBar[j]) itemCooldownBar[j]->SetValue(1);
      slots->SetItemReady(j);
    } else if (abilityRegeneration + abilityRegenerationBuff > 0) {
      cooldownItems[j] += dt;
      // A cooldown length of 0 would divide by zero, so the bar is shown full instead.
      if (itemCooldownBar[j]) itemCooldownBar[j]->SetValue(cooldownToUseItem[j] > 0 ? cooldownItems[j] / cooldownToUseItem[j] : 1.0f);
    }
  }
}

// Repeats every step until a respawn raises the wait again.
void NetAttributesController::RespawnWait() {
  const Engine::BehaviourGraph* own = graph();
  if (own && own->GetBool("isDead") && respawnHero > 0) respawnHero -= Engine::Time::fixedDeltaTime();
  // Nothing happens while the wait is running, and a disconnected unit is left as it is even after
  // it.
  if (respawnHero > 0 || InState("Disconnected")) return;
  // The graph has to leave Dead first; a hero's flags are reset in a later step, once it is in
  // another state.
  if (InState("Dead")) {
    Relay("EndDead");
  } else if (isHero()) {
    if (Wrapper) {
      Wrapper->SetNetBool("isDead", false);
      Wrapper->SetNetBool("isValid", true);
    }
    SetGraphObject("Opponent", nullptr);
  }
}

// Sends the player's unit home by moving its target object to the spawn point and chasing that. It
// does nothing for other units or on the morto layer.
void NetAttributesController::ReturnToAltar(bool showMessage) {
  if (!isPlayer || onMortoLayer()) return;
  if (showMessage) ShowMessage(Strings::EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER.str());
  returningToAltar = true;
  auto* chase = GetComponent<NetInteraction_Chase>();
  // The old chase and opponent are dropped before the target object moves, and the event follows
  // once the new destination is in place.
  if (chase) chase->ClearChaseTarget();
  SetGraphObject("Opponent", nullptr);
  if (target && spawnPoint) target->transform()->SetPosition(spawnPoint->position());
  if (chase) chase->SetChaseTarget(target.get());
  Relay("Target Set");
}

// Renews the way home at each step while returningToAltar is set, clearing the opponent again so
// that a fight does not take over.
void NetAttributesController::ReturnToAltarStep() {
  SetGraphObject("Opponent", nullptr);
  const bool blue = onBlueLayer();
  if (!blue && !onRedLayer()) return;
  Engine::Transform* destination = nullptr;
  // Waypoints are numbered from 1: 3 reads entry 2 of the unit's own side, and anything below 1
  // leads to the spawn point. An index past the end leaves the target object where it is.
  if (laneWayPoint < 1) {
    destination = spawnPoint.get();
  } else if (const NetLaneWaypointController* lane = (LaneNumber == 1 ? laneA : laneB).get()) {
    const auto& walk = blue ? lane->blueWaypoints : lane->redWaypoints;
    const size_t index = static_cast<size_t>(laneWayPoint - 1);
    if (index < walk.size() && walk[index]) destination = walk[index]->transform();
  }
  if (target && destination) target->transform()->SetPosition(destination->position());
  Relay("Target Set");
}

// Handles arrival at a steering goal: a hero not run by the player goes idle while following
// minions, and a unit on its way home checks whether it is there.
void NetAttributesController::OnSteeringRequestSucceeded() {
  if (isHero() && !isPlayer && InState("Follow Minions")) {
    Engine::Transform* graphics = transform()->Find("Graphics");
    if (auto* clips = graphics ? graphics->GetComponent<Engine::Animation>() : nullptr) clips->CrossFade("idle");
  }
  if (!returningToAltar) return;
  Relay("OnNavigationRequestSucceeded");
  // Arrival may have been at a lane waypoint on the way, so the return ends only within 1.5 of the
  // spawn point; otherwise FixedUpdate keeps leading the unit on.
  if (spawnPoint && Engine::Vector3::Distance(spawnPoint->position(), transform()->position()) < kAltarArrival) {
    returningToAltar = false;
  }
}

// The counterpart to the idle clip above: once a path is found, the same kind of hero starts to
// run.
void NetAttributesController::OnPathRequestSucceeded() {
  if (!isHero() || isPlayer || !InState("Follow Minions")) return;
  Engine::Transform* graphics = transform()->Find("Graphics");
  if (auto* clips = graphics ? graphics->GetComponent<Engine::Animation>() : nullptr) clips->CrossFade("run");
}
