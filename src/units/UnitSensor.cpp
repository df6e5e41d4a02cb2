/*
 * Keeps a unit's behaviour graph told whom to fight and where to go. Trigger contacts offer
 * candidates for "Opponent"; the physics step refreshes the attack distances, clears a dead
 * opponent and, on a slower beat, picks "Goal" from a cached list of structures. The graph's
 * variables are the state these paths share, and each is looked for before use, so a graph that
 * lacks one goes without it.
 */
#include "units/UnitSensor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

namespace {

constexpr float kRescanSeconds = 0.5f;
constexpr int kGoalsPerStructureScan = 20;  // ten seconds of goal refreshes

bool IsStructure(const AttributesController& unit) {
  return unit.characterType == CharacterType::Tower || unit.characterType == CharacterType::Source;
}

// With a physics step of 0.02 s this is 25 steps. Rounding absorbs a quotient that falls just
// short of a whole number, and the minimum of 1 keeps the remainder in Start from dividing by
// zero.
int RescanPeriodSteps() {
  const float step = Engine::Time::fixedDeltaTime();
  return step > 0 ? std::max(1, static_cast<int>(std::lround(kRescanSeconds / step))) : 1;
}

// Null is accepted, so the result of a component lookup can be passed straight in; less than 1 hit
// point counts as dead.
bool Alive(const AttributesController* other) {
  return other && other->hpCurrent >= 1 && other->graphIsValid();
}

}  // namespace

void UnitSensor::Start() {
  unit = GetComponentInParent<AttributesController>();
  // With a period of 25 the first sensors wait 0, 1, 2 and so on up to 24 steps, and the 26th
  // shares the first one's step.
  stepsToRescan_ = nextSlot++ % RescanPeriodSteps();
}

// The sensor's unit must be set, which both callers see to first. A unit on none of the four side
// layers has no enemies.
bool UnitSensor::IsEnemy(const AttributesController& other) const {
  const int layer = other.gameObject()->layer();
  if (unit->onBlueLayer()) return layer == unit->redLayer || layer == unit->redStructureLayer;
  if (unit->onRedLayer()) return layer == unit->blueLayer || layer == unit->blueStructureLayer;
  // Structures sit on their own layers.
  const int own = unit->gameObject()->layer();
  if (own == unit->blueStructureLayer) return layer == unit->redLayer || layer == unit->redStructureLayer;
  if (own == unit->redStructureLayer) return layer == unit->blueLayer || layer == unit->blueStructureLayer;
  return false;
}

// Contact calls reach switched-off components too: a sensor its owner turned off names no one.
void UnitSensor::OnTriggerStay(Engine::Collider* other) {
  if (!enabled() || !unit || !unit->bAwakened || unit->hpCurrent < 1 || !other) return;
  Engine::BehaviourGraph* graph = unit->behavior();
  if (!graph || !graph->HasVariable("Opponent")) return;
  auto* candidate = other->gameObject()->GetComponent<AttributesController>();
  if (!Alive(candidate) || !IsEnemy(*candidate)) return;
  auto* current = graph->GetObject("Opponent");
  // A living opponent is kept even when the new contact is nearer, so the target does not flip
  // while several enemies touch the trigger.
  if (current && Alive(current->GetComponent<AttributesController>())) return;
  // The variable is set before the event goes out, so whatever reacts to the event reads the new
  // opponent.
  graph->SetObject("Opponent", candidate->gameObject());
  graph->SendEvent("OnViewRange");
}

void UnitSensor::FixedUpdate() {
  if (!unit || !unit->bAwakened) return;
  Engine::BehaviourGraph* graph = unit->behavior();
  if (!graph) return;
  // Worked out again on each step, so a changed range or buff reaches the graph without a separate
  // notice. A range of 3 with a buff of 1 gives a distance of 4 and a leash of 5.5.
  const float reach = unit->attackRange + unit->attackRangeBuff;
  if (graph->HasVariable("attackDistance")) graph->SetFloat("attackDistance", reach);
  if (graph->HasVariable("attackLeash")) graph->SetFloat("attackLeash", reach + 1.5f);
  if (graph->HasVariable("Opponent")) {
    Engine::GameObject* current = graph->GetObject("Opponent");
    // An opponent object without an AttributesController counts as dead too.
    if (current && !Alive(current->GetComponent<AttributesController>())) {
      graph->SetObject("Opponent", nullptr);
      graph->SendEvent("InvalidOpponent");
    }
  }
  if (stepsToRescan_-- > 0) return;
  // One less than the period, because the step that rescans is part of it: 24 waiting steps and
  // one scan make 25.
  stepsToRescan_ = RescanPeriodSteps() - 1;
  RefreshGoal();
}

void UnitSensor::RefreshGoal() {
  Engine::BehaviourGraph* graph = unit->behavior();
  if (!graph->HasVariable("Goal")) return;
  // The count starts at 0, so the first refresh fills the list before the loop below reads it.
  if (goalsToStructureScan_-- <= 0) FindStructures();
  AttributesController* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  const Engine::Vector3 here = unit->transform()->position();
  // Fallen or inactive structures stay in the list and are only passed over, so one switched on
  // later can become the goal without a new scan. The 1000 added to a base means that one 10 away
  // counts as 1010 and loses to a tower 200 away.
  for (const Engine::Ref<AttributesController>& structure : structures_) {
    AttributesController* other = structure.get();
    // The structures of the scene's active objects, as a look over the whole scene finds them.
    if (!other || !other->gameObject()->activeInHierarchy() || !Alive(other) || !IsEnemy(*other)) continue;
    // Towers are taken before the base they guard.
    const float distance = (other->transform()->position() - here).magnitude() +
                           (other->characterType == CharacterType::Source ? 1000.0f : 0.0f);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = other;
    }
  }
  // With no candidate left the goal is emptied, so the graph does not keep a fallen structure.
  graph->SetObject("Goal", best ? best->gameObject() : nullptr);
}

void UnitSensor::FindStructures() {
  goalsToStructureScan_ = kGoalsPerStructureScan - 1;
  structures_.clear();
  // Inactive units are asked for as well; whether one may be a goal is decided at each refresh.
  for (AttributesController* other : Engine::GameObject::FindObjectsOfType<AttributesController>(true))
    if (IsStructure(*other)) structures_.emplace_back(other);
}
