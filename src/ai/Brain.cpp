/*
 * Keeps a computer hero's graph in a fitting mode and checks at every fixed step whether that mode
 * should end. StartMe has to run first: it binds the unit, graph, lane and skills and records the
 * state indices that StateIs compares, and FixedUpdate does nothing until it has got that far. The
 * mode methods test the active state, send an event and then bring the flags and arrival distance
 * into line. The flags returningToAltar, mantainOpponent, healingOnAltar and followingAlly carry
 * the hero's intent from step to step and block or end modes.
 */
#include "ai/Brain.h"

#include <algorithm>
#include <string_view>

#include "ai/LaneWaypointController.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "units/AltarRegeneration.h"
#include "units/AttributesController.h"
#include "units/GameRandom.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SteeringAgentComponent.h"
#include "units/UnitServices.h"

namespace {

constexpr const char* kLogContext = "Brain";
constexpr const char* kOpponent = "Opponent";
constexpr const char* kFriendMinion = "friendMinion";
constexpr float kChaseGiveUpSeconds = 3.5f;
constexpr float kIdleGiveUpSeconds = 2.5f;
constexpr float kHealingLeavesAltarDistance = 2.5f;
constexpr float kHealedPercent = 99;
constexpr int kRetreatFromLevel = 5;
constexpr float kFollowArrival = 1;
// A hero the player drives stops where the player tapped, not half a step short of it.
constexpr float kPlayerArrival = 0.15f;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

Brain::Counters& Brain::counters() {
  static Counters counts;
  return counts;
}

void Brain::Reflect(Engine::Reflector& r) {
  r.Field("chanceAssassinate", chanceAssassinate);
  r.Field("chanceFlee", chanceFlee);
  r.Field("HpToFlee", HpToFlee);
  r.Field("arrivalDist", arrivalDist);
  r.Field("baseRadius", baseRadius);
}

// Falls back to a component lookup, so the helpers also work before StartMe has bound the
// reference.
AttributesController* Brain::unit() const {
  if (AttributesController* bound = attributesController.get()) return bound;
  return GetComponent<AttributesController>();
}

Engine::BehaviourGraph* Brain::graph() const {
  if (Engine::BehaviourGraph* bound = behavior.get()) return bound;
  const AttributesController* self = unit();
  return self ? self->behavior() : nullptr;
}

// On the scale of HpToFlee and kHealedPercent (40 and 99), unlike this class's own
// GetPercentualHP, which gives a fraction. Without a unit it is 0, which reads as badly hurt.
float Brain::hitPointsPercent() const {
  const AttributesController* self = unit();
  return self ? self->GetPercentualHP() : 0;
}

float Brain::GetPercentualHP() const {
  const AttributesController* self = unit();
  if (!self || self->hpMax + self->hpMaxBuff <= 0) return 0;
  return static_cast<float>(self->hpCurrent) / static_cast<float>(self->hpMax + self->hpMaxBuff);
}

std::optional<int> Brain::activeStateIndex() const {
  const Engine::BehaviourGraph* behaviour = graph();
  if (!behaviour || !behaviour->activeState()) return std::nullopt;
  return behaviour->activeStateIndex();  // the first state of its name, as a lookup by it finds
}

bool Brain::InNamedState(const Engine::GraphStateSet& states) const {
  const Engine::BehaviourGraph* behaviour = graph();
  return behaviour && states.HasActive(*behaviour);
}

void Brain::Send(const char* event) {
  if (Engine::BehaviourGraph* behaviour = graph()) behaviour->SendEvent(event);
  // Compared by text, so each AIFlee counts, whether SetFlee or ReturnToAltar sent it.
  if (std::string_view(event) == AI_FLEE) ++counters().retreats;
}

void Brain::LeaveAlly() {
  followingAlly = false;
  followedAlly = nullptr;
}

// The steering stops the hero at this distance; without one, the path agent's own follower does.
void Brain::SetArrival(float distance) {
  if (auto* steering = GetComponent<SteeringAgentComponent>()) steering->m_arrivalDistance = distance;
  if (auto* agent = GetComponent<Engine::PathAgent>()) agent->arrivalDistance = distance;
}

bool Brain::anyOpponentCounted() const {
  return totalHeroOpponents > 0 || totalMinionOpponents > 0 || totalTowerOpponents > 0;
}

bool Brain::onLayer(const Engine::GameObject* object, int layer) const {
  return object && layer >= 0 && object->layer() == layer;
}

Engine::GameObject* Brain::opponent() const {
  const Engine::BehaviourGraph* behaviour = graph();
  return behaviour ? Engine::ValueOf<Engine::GameObject*>(opponent_.Get(behaviour->variables())) : nullptr;
}

void Brain::SetOpponent(Engine::GameObject* value) {
  Engine::BehaviourGraph* behaviour = graph();
  // A graph that lacks the variable is left alone, and opponent() is what later reads the value
  // back.
  if (behaviour && behaviour->HasVariable(kOpponent)) behaviour->SetObject(kOpponent, value);
}

Engine::GameObject* Brain::friendMinion() const {
  const Engine::BehaviourGraph* behaviour = graph();
  return behaviour ? Engine::ValueOf<Engine::GameObject*>(friendMinion_.Get(behaviour->variables())) : nullptr;
}

float Brain::DistanceTo(const Engine::GameObject* other) const {
  // No object counts as no distance, so a null passes any "near enough" test; callers that care
  // must check for null first.
  if (!other) return 0;
  return (other->transform()->position() - transform()->position()).magnitude();
}

float Brain::DistanceToSpawn(const Engine::Transform* node) const {
  const AttributesController* self = unit();
  // Zero here means "at the spawn point". OffItsAltar then answers false, and FriendInRange does
  // not start to follow.
  if (!node || !self || !self->spawnPoint) return 0;
  return (node->position() - self->spawnPoint->position()).magnitude();
}

// Farther than 2.5 from its spawn point and out of its altar's zone. The altar idles an arriving
// hero on its rim, still walking in, where it can stand farther than that from a spawn point on
// the altar's far side: that hero is on its altar, healing.
bool Brain::OffItsAltar() const {
  if (DistanceToSpawn(transform()) <= kHealingLeavesAltarDistance) return false;
  const AltarRegeneration* altar = homeAltar.get();
  return !altar || (altar->transform()->position() - transform()->position()).magnitude() > altar->radius;
}

// Waypoint `index` of the hero's lane in its side's walking order; none off the side layers.
Engine::GameObject* Brain::SideWaypoint(int index) const {
  const LaneWaypointController* controller = lane.get();
  if (!controller) return nullptr;
  if (onLayer(gameObject(), blueSideLayer)) return controller->Waypoint(true, index);
  if (onLayer(gameObject(), redSideLayer)) return controller->Waypoint(false, index);
  return nullptr;
}

void Brain::MoveMarkerTo(const Engine::GameObject* place) {
  const AttributesController* self = unit();
  Engine::GameObject* marker = self ? self->target.get() : nullptr;
  // Without a place the marker stays where it was, so a missing waypoint never sends the hero to
  // the origin.
  if (marker && place) marker->transform()->SetPosition(place->transform()->position());
}

// The order matters: the layers come before any onLayer test, the unit before its graph, and the
// lane before its first waypoint.
void Brain::StartMe() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  mortoLayer = Engine::LayerMask::NameToLayer("Morto");
  aiStats = Engine::GameObject::Find("AIStats");
  myTransform = transform();
  skillController = GetComponent<SkillController>();
  attributesController = GetComponent<AttributesController>();
  AttributesController* self = attributesController.get();
  behavior = self ? self->behavior() : nullptr;
  // Without a graph the set-up ends with isStarted unchanged, and RecordStates, which uses the
  // graph unchecked, is not reached.
  if (!behavior) return;
  returningToAltar = false;
  RecordStates();
  SetArrival(self->isPlayer ? kPlayerArrival : arrivalDist);
  SetLaneObject(self->LaneNumber);
  const bool blue = onLayer(gameObject(), blueSideLayer);
  const Engine::GameObject* first = lane ? lane->Waypoint(blue, self->laneWayPoint) : nullptr;
  firstLaneWaypoint = first ? first->transform() : nullptr;
  FindHomeAltar();
  isStarted = true;
  CollectSkills();
}

void Brain::FindHomeAltar() {
  const char* name = onLayer(gameObject(), blueSideLayer)  ? "AltarRegenerationBlue"
                     : onLayer(gameObject(), redSideLayer) ? "AltarRegenerationRed"
                                                           : nullptr;
  // Off both side layers the altar found earlier, if any, is kept.
  if (!name) return;
  const Engine::GameObject* altar = Engine::GameObject::Find(name);
  homeAltar = altar ? altar->GetComponent<AltarRegeneration>() : nullptr;
}

void Brain::RecordStates() {
  const Engine::BehaviourGraph* behaviour = graph();
  // A negative lookup result is stored as 0, so StateIs then matches the graph's state 0 for that
  // name.
  const auto index = [behaviour](const char* name) { return std::max(0, behaviour->FindStateIndex(name)); };
  STATE_FLEE = index("Flee");
  STATE_IDLE = index("Idle");
  STATE_FIND_MINIONS = index("Find Minions");
  STATE_FOLLOW_MINIONS = index("Follow Minions");
  STATE_CHASE = index("Chase");
  STATE_ATTACK = index("Attack");
  STATE_SKILL_ANTECIPATION = index("Skill Anticipation");
  STATE_SKILL = index("Skill");
  STATE_STUN = index("Stun");
}

// Rebuilt at every set-up: a hero handed back and forth would otherwise list its slots again each
// time.
void Brain::CollectSkills() {
  for (auto* list : {&AssassinateSkills, &MovementSkills, &FrequentSkills, &DefensiveSkills, &HealingSkills}) {
    list->clear();
  }
  skillRanges.clear();
  const SkillController* skills = skillController.get();
  if (!skills) return;
  // The lists hold slot numbers, and one skill may stand in several. skillRanges gets an entry for
  // every slot, even an empty one, so that it can be indexed by slot: a frequent skill of range 3,
  // an empty slot and a healing skill of range 5 give FrequentSkills {0}, HealingSkills {2} and
  // skillRanges {3, 0, 5}.
  for (int slot = 0; slot < static_cast<int>(skills->skillScripts.size()); ++slot) {
    const Skill* skill = skills->skillScripts[slot].get();
    if (skill && skill->isAssassinate) AssassinateSkills.push_back(slot);
    if (skill && skill->isMovement) MovementSkills.push_back(slot);
    if (skill && skill->isFrequent) FrequentSkills.push_back(slot);
    if (skill && skill->isDefensive) DefensiveSkills.push_back(slot);
    if (skill && skill->isHealing) HealingSkills.push_back(slot);
    skillRanges.push_back(skill ? skill->skillRange : 0);
  }
}

void Brain::SetAttack() {
  if (returningToAltar || mantainOpponent) return;
  // A fleeing hero may turn and fight only while its hit points are above HpToFlee; at 40 with the
  // default of 40 it keeps fleeing.
  const bool fleeing = StateIs(STATE_FLEE) && hitPointsPercent() > HpToFlee;
  if (!StateIs(STATE_IDLE, STATE_FIND_MINIONS, STATE_FOLLOW_MINIONS, STATE_CHASE) && !fleeing) {
    Engine::Debug::Log(gameObject()->name() + " " + TrueFalse(returningToAltar) + " " + TrueFalse(mantainOpponent),
                       kLogContext);
    return;
  }
  Send(AI_ATTACK);
  SetArrival(arrivalDist);
  LeaveAlly();
  isAttacking = true;
}

void Brain::SetChase() {
  // An opponent must already be in the graph, so callers use SetOpponent before they ask for a
  // chase.
  if (returningToAltar || mantainOpponent || !opponent()) return;
  const bool fleeing = StateIs(STATE_FLEE) && hitPointsPercent() > HpToFlee;
  // Chase itself is not in the list, so asking again during a chase does not restart its timer.
  if (!StateIs(STATE_IDLE, STATE_ATTACK, STATE_FIND_MINIONS, STATE_FOLLOW_MINIONS) && !fleeing) return;
  Send(AI_CHASE);
  timerChasing = 0;
  SetArrival(arrivalDist);
  healingOnAltar = isAttacking = false;
  LeaveAlly();
}

void Brain::SetFindMinions() {
  // Find Minions is in its own list, so the event can be sent again while the hero is already in
  // that mode.
  if (returningToAltar || mantainOpponent || !StateIs(STATE_FIND_MINIONS, STATE_IDLE, STATE_FLEE)) return;
  Send(AI_FIND_MINIONS);
  SetArrival(arrivalDist);
  healingOnAltar = isAttacking = false;
  LeaveAlly();
}

void Brain::SetFollowMinions() {
  if (anyOpponentCounted() || returningToAltar || mantainOpponent || hitPointsPercent() <= HpToFlee) return;
  if (!StateIs(STATE_IDLE, STATE_FLEE, STATE_FIND_MINIONS, STATE_FOLLOW_MINIONS)) return;
  Send(AI_FOLLOW_MINIONS);
  SetArrival(kFollowArrival);
  // Reads the friend out of the graph, so the caller must have stored it there before asking, as
  // FriendInRange does.
  const Engine::GameObject* followed = friendMinion();
  followedAlly = followed ? followed->transform() : nullptr;
  healingOnAltar = isAttacking = false;
  followingAlly = true;
}

void Brain::SetFlee() {
  if (!StateIs(STATE_CHASE, STATE_FOLLOW_MINIONS, STATE_FIND_MINIONS, STATE_IDLE)) return;
  Send(AI_FLEE);
  // Both flags make SetAttack, SetChase, SetFindMinions and SetFollowMinions refuse; clearing them
  // lets the hero take new orders once it has fled.
  returningToAltar = mantainOpponent = false;
  SetArrival(arrivalDist);
  healingOnAltar = isAttacking = false;
  LeaveAlly();
}

void Brain::SetIdle() {
  // Attack is not in the list, which is why CheckAttackWithoutOpponent sends the idle event
  // itself. healingOnAltar is left as it stands, because a hero heals in Idle.
  if (!StateIs(STATE_FOLLOW_MINIONS, STATE_FIND_MINIONS, STATE_FLEE, STATE_CHASE)) return;
  Send(AI_IDLE);
  returningToAltar = isAttacking = false;
  LeaveAlly();
  SetArrival(arrivalDist);
}

void Brain::ReturnToAltar(bool showMessage) {
  if (onLayer(gameObject(), mortoLayer)) return;
  const Engine::BehaviourGraph* behaviour = graph();
  if (!behaviour || !behaviour->activeState()) return;
  if (StateIs(STATE_SKILL, STATE_SKILL_ANTECIPATION, STATE_STUN)) return;
  // Sent directly and not through SetFlee, so that a hero in Attack can be called back too, and so
  // that returningToAltar is not cleared.
  Send(AI_FLEE);
  // CheckReturning calls this again whenever a returning hero is found idle; only the first call
  // of a return is counted.
  if (!returningToAltar) {
    ++counters().altarReturns;
    ++altarReturnsBegun;
  }
  if (showMessage) {
    const AttributesController* self = unit();
    UnitServices::hud().showMessage((self ? self->sName : gameObject()->name()) + " " +
                                    Strings::EVENT_FEEDBACK_RETURN_TO_ALTAR.str());
  }
  returningToAltar = true;
  LeaveAlly();
  SetArrival(arrivalDist);
  isAttacking = false;
}

void Brain::SetLane(int newLane) {
  AttributesController* self = unit();
  // The same lane again changes nothing, so callers may repeat the order.
  if (!self || newLane == self->LaneNumber) return;
  self->LaneNumber = newLane;
  SetLaneObject(newLane);
}

void Brain::SetLaneObject(int laneNumber) {
  // For any other number the hero keeps the lane object it had, although SetLane has already
  // stored the new number in the unit.
  if (laneNumber == 1 || laneNumber == 2) lane = LaneWaypointController::OfLane(laneNumber);
}

// A hero its lane sends home fleeing (one waypoint back at a time, then to the altar) heals up
// there like one called back: without this, its idle time-out walks it out half healed.
void Brain::EnteredAltar() {
  if (!returningToAltar && !StateIs(STATE_FLEE)) return;
  returningToAltar = false;
  healingOnAltar = true;
}

void Brain::CheckAttackedReaction() {
  const AttributesController* self = unit();
  if (!self || self->isPlayer || !StateIs(STATE_FIND_MINIONS) || !firstLaneWaypoint) return;
  // Within 2 of the first lane waypoint a computer hero that is looking for minions stops and
  // idles, which opens it to new orders.
  if ((firstLaneWaypoint->position() - transform()->position()).magnitude() < 2) SetIdle();
}

// The home zone covers six tenths of the way from the spawn point to the first lane waypoint. With
// the waypoint 20 away the radius is 12: an ally is followed only beyond 12 from the spawn point,
// and CheckFollowing lets go of it once it is nearer. Without a waypoint the radius is 0 and no
// ally counts as home.
void Brain::RespawnHero() { baseRadius = 0.6f * DistanceToSpawn(firstLaneWaypoint.get()); }

// The loop's steps each read the active state afresh: an earlier step may have changed it.
void Brain::FixedUpdate() {
  const Engine::BehaviourGraph* behaviour = graph();
  // The steps below rely on this guard: CheckFollowedFriend uses graph() without a check of its
  // own.
  if (!isStarted || !behaviour || !behaviour->activeState()) return;
  const float step = Engine::Time::fixedDeltaTime();
  ChanceCalculation();
  CheckFollowedFriend();
  CheckChase(step);
  CheckAttackWithoutOpponent();
  CheckIdle(step);
  CheckKeptOpponent();
  CheckHealing();
  CheckReturning();
  CheckFollowing();
  CheckRetreat();
}

void Brain::CheckFollowedFriend() {
  if (!StateIs(STATE_FOLLOW_MINIONS)) return;
  if (!onLayer(friendMinion(), mortoLayer)) return;
  // The reference is cleared first, or the next step would still find the hero following a unit on
  // that layer.
  graph()->SetObject(kFriendMinion, nullptr);
  SetIdle();
}

void Brain::CheckChase(float step) {
  if (!StateIs(STATE_CHASE)) return;
  timerChasing += step;
  if (Engine::GameObject* chased = opponent()) {
    const AttributesController* self = unit();
    if (self && DistanceTo(chased) <= self->attackRange) SetAttack();
    if (onLayer(chased, mortoLayer)) {
      // If SetAttack just above has already moved the graph to Attack, SetIdle refuses; the next
      // step, CheckAttackWithoutOpponent, then idles the hero because its opponent is gone.
      SetOpponent(nullptr);
      SetIdle();
    }
  }
  // Bounds a chase that never gets within attack range: at a step of 0.02 seconds it ends after
  // about 175 steps. The kept opponent is released too, since it would block the modes that
  // follow.
  if (timerChasing >= kChaseGiveUpSeconds) {
    timerChasing = 0;
    mantainOpponent = false;
    SetOpponent(nullptr);
    SetIdle();
  }
}

void Brain::CheckAttackWithoutOpponent() {
  if (StateIs(STATE_ATTACK) && !opponent()) {
    Send(AI_IDLE);
    returningToAltar = isAttacking = false;
    LeaveAlly();
    SetArrival(arrivalDist);
  }
  // EngageAsAttacker sets the flag before it knows whether an attack will start. Clearing it
  // outside Attack lets the next report engage again after a chase or a refused order.
  if (!StateIs(STATE_ATTACK)) isAttacking = false;
}

// Time in Idle adds up over separate visits: it is reset only when it runs out.
void Brain::CheckIdle(float step) {
  if (!StateIs(STATE_IDLE)) return;
  timeInIdle += step;
  // Two visits of 1.5 and 1.2 seconds make 2.7, so the second one runs out. While the hero heals,
  // the time still adds up but has no effect, so it may leave soon after healing ends.
  if (timeInIdle > kIdleGiveUpSeconds && !healingOnAltar) {
    const AttributesController* self = unit();
    if (self) MoveMarkerTo(SideWaypoint(self->laneWayPoint));
    // SetFindMinions refuses while either flag is set, so they have to be cleared before it is
    // called.
    returningToAltar = mantainOpponent = false;
    LeaveAlly();
    SetOpponent(nullptr);
    SetFindMinions();
    timeInIdle = 0;
  }
  if (healingOnAltar && OffItsAltar()) healingOnAltar = false;
}

void Brain::CheckKeptOpponent() {
  if (!mantainOpponent) return;
  const Engine::GameObject* kept = opponent();
  const Engine::BehaviourGraph* keptGraph = kept ? kept->GetComponent<Engine::BehaviourGraph>() : nullptr;
  // Only a graph that has "isValid" and holds false there rules the opponent out; a unit without
  // the variable counts as valid.
  const bool invalid = keptGraph && keptGraph->HasVariable("isValid") && !keptGraph->GetBool("isValid");
  if (!kept || onLayer(kept, mortoLayer) || invalid) mantainOpponent = false;
}

void Brain::CheckHealing() {
  // Ends at 99 percent, so the hero does not wait for the last point. If it is already idle,
  // SetIdle does nothing and the time-out in CheckIdle sends it out.
  if (!healingOnAltar || hitPointsPercent() < kHealedPercent) return;
  healingOnAltar = false;
  SetIdle();
}

void Brain::CheckReturning() {
  if (!returningToAltar) return;
  // A returning hero that has dropped into Idle is sent off again, so an interruption does not end
  // the return.
  if (StateIs(STATE_IDLE)) ReturnToAltar(false);
  const AttributesController* self = unit();
  if (!self) return;
  const bool onSide = onLayer(gameObject(), blueSideLayer) || onLayer(gameObject(), redSideLayer);
  if (!onSide) return;
  // Walks home one waypoint at a time: at waypoint 3 the marker goes to 2, at 1 it goes to 0, and
  // at 0 it goes to the spawn point.
  if (self->laneWayPoint < 1) {
    if (self->spawnPoint) MoveMarkerTo(self->spawnPoint->gameObject());
  } else {
    MoveMarkerTo(SideWaypoint(self->laneWayPoint - 1));
  }
}

void Brain::CheckFollowing() {
  if (!followingAlly) return;
  const bool home = followedAlly && DistanceToSpawn(followedAlly.get()) < baseRadius;
  if (home) {
    LeaveAlly();
    SetIdle();
  }
  // Following is for quiet stretches only: one counted opponent of any kind ends it, just as it
  // stops SetFollowMinions from starting.
  if (anyOpponentCounted()) {
    LeaveAlly();
    SetIdle();
  }
}

void Brain::CheckRetreat() {
  const AttributesController* self = unit();
  if (!self || returningToAltar || healingOnAltar) return;
  // The hero must be hurt, alone and of level 5 or more: at 39 percent with HpToFlee at 40, a
  // level 5 hero goes home and a level 4 hero stays.
  if (hitPointsPercent() < HpToFlee && totalHeroFriends < 1 && totalMinionFriends < 1 &&
      self->levelCurrent >= kRetreatFromLevel) {
    ReturnToAltar(false);
  }
}

// The hero stands among its friends in the score, whatever the sensor publishes: its own term is
// its hit-point fraction times ten.
void Brain::ChanceCalculation() {
  const AttributesController* self = unit();
  if (!self) return;
  // This writes into the sensor's own list, so the hero is looked for first and is not added
  // twice.
  if (friendTeam) {
    const bool listed = std::any_of(friendTeam->begin(), friendTeam->end(),
                                    [this](const Engine::Ref<Engine::GameObject>& entry) { return entry == gameObject(); });
    if (!listed) friendTeam->emplace_back(gameObject());
  }
  // Until the sensor has published its lists, the brain's own lists take their place.
  const Team& friends = friendTeam ? *friendTeam : tmpFriendTeam;
  const Team& enemies = enemyTeam ? *enemyTeam : tmpEnemyTeam;
  const auto sum = [self](const Team& team) {
    float total = 0;
    for (const auto& entry : team) {
      const Engine::GameObject* object = entry.get();
      const AttributesController* other = AttributesController::Of(object);
      if (!other) continue;
      const int hpMax = other->hpMax + other->hpMaxBuff;
      // A unit without a maximum counts as having no hit points, which avoids a division by zero.
      const float fraction = hpMax > 0 ? static_cast<float>(other->hpCurrent) / static_cast<float>(hpMax) : 0;
      total += fraction * 10 + static_cast<float>(self->levelCurrent - other->levelCurrent);
    }
    return total;
  };
  tmpAllied = sum(friends) + static_cast<float>(totalMinionFriends);
  const float enemy = sum(enemies) + static_cast<float>(totalMinionOpponents);
  error = GameRandom::Range(-1.0f, 1.0f);
  // A hero at full health with two friendly minions scores 10 + 2; one enemy hero of its level at
  // half health scores 5. The difference of 7 plus an error of up to 1 either way gives 6 to 8,
  // above the default chanceAssassinate of 4.
  chanceCalculation = error + (tmpAllied - enemy);
}
