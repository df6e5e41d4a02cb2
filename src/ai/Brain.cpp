#include "ai/Brain.h"

#include "ai/LaneWaypointController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"

namespace {

constexpr const char* kLogContext = "Brain";

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void Brain::Reflect(Engine::Reflector& r) {
  r.Field("HpToFlee", HpToFlee);
  r.Field("arrivalDist", arrivalDist);
}

AttributesController* Brain::unit() const { return GetComponent<AttributesController>(); }

Engine::BehaviourGraph* Brain::graph() const {
  const AttributesController* self = unit();
  return self ? self->behavior() : nullptr;
}

float Brain::hitPointsPercent() const {
  const AttributesController* self = unit();
  return self ? self->GetPercentualHP() : 0;
}

template <typename... States>
bool Brain::StateIs(States... states) const {
  const Engine::BehaviourGraph* behaviour = graph();
  if (!behaviour || !behaviour->activeState()) return false;
  const int active = behaviour->FindStateIndex(behaviour->activeStateName());
  return ((active == states) || ...);
}

bool Brain::Send(const char* event) {
  if (Engine::BehaviourGraph* behaviour = graph()) behaviour->SendEvent(event);
  return true;
}

void Brain::LeaveAlly() {
  followingAlly = false;
  followedAlly = nullptr;
}

void Brain::StartMe() {
  Engine::BehaviourGraph* behaviour = graph();
  if (!behaviour) return;
  returningToAltar = false;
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
  if (const AttributesController* self = unit()) SetLaneObject(self->LaneNumber);
  isStarted = true;
}

void Brain::SetAttack() {
  if (returningToAltar || mantainOpponent) return;
  const bool fleeing = StateIs(STATE_FLEE) && hitPointsPercent() > HpToFlee;
  if (!StateIs(STATE_IDLE, STATE_FIND_MINIONS, STATE_FOLLOW_MINIONS, STATE_CHASE) && !fleeing) {
    Engine::Debug::Log(gameObject()->name() + " " + TrueFalse(returningToAltar) + " " + TrueFalse(mantainOpponent),
                       kLogContext);
    return;
  }
  Send(AI_ATTACK);
  LeaveAlly();
  isAttacking = true;
}

void Brain::SetChase() {
  if (returningToAltar || mantainOpponent) return;
  Engine::BehaviourGraph* behaviour = graph();
  if (!behaviour || !behaviour->GetObject("Opponent")) return;
  const bool fleeing = StateIs(STATE_FLEE) && hitPointsPercent() > HpToFlee;
  if (!StateIs(STATE_IDLE, STATE_ATTACK, STATE_FIND_MINIONS, STATE_FOLLOW_MINIONS) && !fleeing) return;
  Send(AI_CHASE);
  healingOnAltar = isAttacking = false;
  LeaveAlly();
}

void Brain::SetFindMinions() {
  if (returningToAltar || mantainOpponent || !StateIs(STATE_FIND_MINIONS, STATE_IDLE, STATE_FLEE)) return;
  Send(AI_FIND_MINIONS);
  healingOnAltar = isAttacking = false;
  LeaveAlly();
}

void Brain::SetFollowMinions() {
  const bool opponents = totalHeroOpponents > 0 || totalMinionOpponents > 0 || totalTowerOpponents > 0;
  if (opponents || returningToAltar || mantainOpponent || hitPointsPercent() <= HpToFlee) return;
  if (!StateIs(STATE_IDLE, STATE_FLEE, STATE_FIND_MINIONS, STATE_FOLLOW_MINIONS)) return;
  Send(AI_FOLLOW_MINIONS);
  const Engine::BehaviourGraph* behaviour = graph();
  followedAlly = behaviour ? behaviour->GetObject("friendMinion") : nullptr;
  healingOnAltar = isAttacking = false;
  followingAlly = true;
}

void Brain::SetFlee() {
  if (!StateIs(STATE_CHASE, STATE_FOLLOW_MINIONS, STATE_FIND_MINIONS, STATE_IDLE)) return;
  Send(AI_FLEE);
  returningToAltar = mantainOpponent = healingOnAltar = isAttacking = false;
  LeaveAlly();
}

void Brain::SetIdle() {
  if (!StateIs(STATE_FOLLOW_MINIONS, STATE_FIND_MINIONS, STATE_FLEE, STATE_CHASE)) return;
  Send(AI_IDLE);
  returningToAltar = isAttacking = false;
  LeaveAlly();
}

void Brain::SetLane(int newLane) {
  AttributesController* self = unit();
  if (!self || newLane == self->LaneNumber) return;
  self->LaneNumber = newLane;
  SetLaneObject(newLane);
}

void Brain::SetLaneObject(int laneNumber) {
  if (laneNumber == 1 || laneNumber == 2) lane = LaneWaypointController::OfLane(laneNumber);
}

void Brain::EnteredAltar() {
  if (!returningToAltar) return;
  returningToAltar = false;
  healingOnAltar = true;
}
