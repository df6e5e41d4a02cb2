#include "ai/TriggerControllers.h"

#include <algorithm>

#include "ai/Brain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "units/AttributesController.h"

namespace {

constexpr const char* kOpponent = "Opponent";
constexpr float kReachAllowance = 0.1f;

bool Valid(const AttributesController& unit) { return unit.graphIsValid() && !unit.onMortoLayer(); }

}  // namespace

void TriggerControllers::Reflect(Engine::Reflector& r) {
  r.Field("range", range);
  r.Field("timeToQuitChase", timeToQuitChase);
}

// Asked several times by every stay of a crowd: the kept unit is read inline, the search is not.
inline AttributesController* TriggerControllers::unit() const {
  if (AttributesController* found = self_.get()) [[likely]] return found;
  return FindUnit();
}

AttributesController* TriggerControllers::FindUnit() const {
  self_ = GetComponentInParent<AttributesController>();
  return self_.get();
}

void TriggerControllers::OnTriggerEnter(Engine::Collider* other) {
  if (other) TakeInRange(*other);
}

uint64_t TriggerControllers::Key(const Engine::Collider& collider) {
  const Engine::ObjectId id = collider.objectId();
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

// Colliders destroyed inside the volume get no exit; their entries go once the list has grown.
void TriggerControllers::ForgetDestroyed() {
  if (inRange_.size() < forgetAbove_) return;
  std::erase_if(inRange_, [](const InRange& entry) { return !entry.collider; });
  forgetAbove_ = std::max(kForgetAbove, 2 * inRange_.size());
}

std::vector<TriggerControllers::InRange>::iterator TriggerControllers::Find(uint64_t key) {
  return std::lower_bound(inRange_.begin(), inRange_.end(), key,
                          [](const InRange& entry, uint64_t wanted) { return entry.key < wanted; });
}

AttributesController* TriggerControllers::TakeInRange(Engine::Collider& other) {
  ForgetDestroyed();
  AttributesController* found = other.gameObject()->GetComponent<AttributesController>();
  const uint64_t key = Key(other);
  const auto at = Find(key);
  if (at != inRange_.end() && at->key == key) {
    at->unit = found;
  } else {
    inRange_.insert(at, {key, &other, found});
  }
  return found;
}

AttributesController* TriggerControllers::ReleaseInRange(Engine::Collider& other) {
  const uint64_t key = Key(other);
  const auto at = Find(key);
  if (at == inRange_.end() || at->key != key) return other.gameObject()->GetComponent<AttributesController>();
  AttributesController* found = at->unit.get();
  inRange_.erase(at);
  return found;
}

// A stay without an entry (a volume set up while the unit already stood inside) takes it then.
// Stays mostly come in the order of the list, so the entry after the last one found is tried first.
AttributesController* TriggerControllers::UnitInRange(Engine::Collider& other) {
  const uint64_t key = Key(other);
  if (nextHint_ < inRange_.size() && inRange_[nextHint_].key == key) return inRange_[nextHint_++].unit.get();
  const auto at = Find(key);
  if (at == inRange_.end() || at->key != key) return TakeInRange(other);
  nextHint_ = static_cast<size_t>(at - inRange_.begin()) + 1;
  return at->unit.get();
}

void TriggerControllers::StartMe() {
  if (bActivated) return;
  const AttributesController* self = unit();
  if (!self) return;
  bActivated = true;
  using Engine::LayerMask;
  const bool red = self->gameObject()->layer() == LayerMask::NameToLayer("RedSide");
  unitLayer = LayerMask::NameToLayer(red ? "BlueSide" : "RedSide");
  structureLayer = LayerMask::NameToLayer(red ? "BlueStructures" : "RedStructures");
  behavior = self->behavior();
  redStructuresLayer = LayerMask::NameToLayer("RedStructures");
  blueStructuresLayer = LayerMask::NameToLayer("BlueStructures");
}

Engine::GameObject* TriggerControllers::opponent() const {
  const Engine::BehaviourGraph* graph = behavior.get();
  return graph ? OpponentIn(*graph) : nullptr;
}

void TriggerControllers::SetOpponent(Engine::GameObject* object) {
  if (Engine::BehaviourGraph* graph = behavior.get()) graph->SetObject(kOpponent, object);
}

void TriggerControllers::Send(const char* event) {
  if (Engine::BehaviourGraph* graph = behavior.get()) graph->SendEvent(event);
}

bool TriggerControllers::Blocked(const Engine::BehaviourGraph* graph) const {
  if (!isActiveAndEnabled() || !graph || DrivenByPlayer()) return true;
  return blockingStates_.HasActive(*graph);
}

// The player's hero is served by its own attack range; the brain and these volumes rest meanwhile.
bool TriggerControllers::DrivenByPlayer() const {
  const AttributesController* self = unit();
  return self && self->isHero() && self->isPlayer;
}

bool TriggerControllers::IsEnemy(const Engine::GameObject& object) const {
  return object.layer() == unitLayer || IsEnemyStructure(object);
}

bool TriggerControllers::IsEnemyStructure(const Engine::GameObject& object) const {
  return object.layer() == structureLayer;
}

bool TriggerControllers::IsMinion() const {
  const AttributesController* self = unit();
  return self && self->characterType == CharacterType::Minion;
}

// A minion drops whatever it fights for an enemy tower it comes upon.
bool TriggerControllers::TakesTower(const Engine::GameObject& object, bool valid) const {
  return IsEnemyStructure(object) && valid && object.CompareTag("Tower") && opponent() != &object && IsMinion();
}

// A stay acts only on an enemy unit or structure: the layers IsEnemy reads. Until StartMe took
// them none acts; all are named then, since StartMe may come in the middle of a step's stays.
// A chase range's stays and a hero's view range's act on none (see Idle).
uint32_t TriggerControllers::TriggerStayLayers() const {
  if (!bActivated) return ~uint32_t{0};
  if (range == tipo::Chase || (range == tipo::View && !IsMinion())) return 0;
  return static_cast<uint32_t>(Engine::LayerMask::FromLayer(unitLayer) | Engine::LayerMask::FromLayer(structureLayer));
}

void TriggerControllers::OnTriggerStay(Engine::Collider* other) {
  if (!other) return;
  Engine::GameObject* object = other->gameObject();
  // Friends and the fallen inside do nothing here; their layer says so before anything else is
  // read (their exit asks for their unit itself when it has no entry).
  if (!IsEnemy(*object)) return;
  const Engine::BehaviourGraph* graph = behavior.get();
  if (!graph || Idle(*graph, *object) || Blocked(graph)) return;
  const AttributesController* unitOther = UnitInRange(*other);
  if (!unitOther || unitOther->isInvisible) return;
  if (range == tipo::View) OnView(*graph, *object, *unitOther);
  else if (range == tipo::Attack) OnAttack(*graph, *object, *unitOther);
}

// Whether a stay of this enemy would change nothing, as OnView and OnAttack tell at their start:
// most stays of a fight, told before the unit inside is looked up. Only reads.
bool TriggerControllers::Idle(const Engine::BehaviourGraph& graph, const Engine::GameObject& object) const {
  switch (range) {
    case tipo::View:
      return !IsMinion() || chaseState_.HasActive(graph) || (!IsEnemyStructure(object) && OpponentIn(graph));
    case tipo::Attack: {
      if (attackState_.HasActive(graph)) return true;
      if (IsEnemyStructure(object)) return false;
      const Engine::GameObject* current = OpponentIn(graph);
      return current && current != &object;
    }
    case tipo::Chase: return true;  // its contacts count only as they come and go
  }
  return true;
}

// OnView and OnAttack serve the stay alone, which lets only enemies through. A view range picks
// opponents for minions only.
void TriggerControllers::OnView(const Engine::BehaviourGraph& graph, Engine::GameObject& object,
                                const AttributesController& other) {
  if (!IsMinion() || chaseState_.HasActive(graph)) return;
  // Only a tower or the want of an opponent makes a minion take one: with an opponent, a unit in
  // view changes nothing (every test below only reads).
  if (!IsEnemyStructure(object) && opponent()) return;
  if (!other.behavior()) return;
  const bool valid = Valid(other);
  if (!valid) return;
  if (!attackState_.HasActive(graph) && TakesTower(object, valid)) {
    SetOpponent(&object);
    Send("OnViewRange");
  }
  if (!opponent()) {
    SetOpponent(&object);
    Send("OnViewRange");
  }
}

void TriggerControllers::OnAttack(const Engine::BehaviourGraph& graph, Engine::GameObject& object,
                                  const AttributesController& other) {
  if (attackState_.HasActive(graph)) return;
  // A unit that is not the opponent, where there is one, changes nothing (every test below only
  // reads): most stays of a fight.
  Engine::GameObject* current = IsEnemyStructure(object) ? nullptr : opponent();
  if (current && current != &object) return;
  const bool valid = Valid(other);
  if (TakesTower(object, valid)) {
    SetOpponent(&object);
    Send("OnAttackRange");
    current = nullptr;  // read again: the event may have changed it
  }
  if (!valid) return;
  if (!current) current = opponent();
  if (IsMinion() && !current) {
    SetOpponent(&object);
    current = opponent();
  }
  if (current != &object) return;
  const AttributesController* self = unit();
  if (self && self->isHero()) {
    Brain* brain = self->GetComponent<Brain>();
    if (brain && !brain->returningToAltar) brain->SetAttack();
  } else {
    Send("OnAttackRange");
  }
}

void TriggerControllers::OnTriggerExit(Engine::Collider* other) {
  if (!other) return;
  const AttributesController* unitOther = ReleaseInRange(*other);
  if (!behavior || DrivenByPlayer()) return;
  Engine::GameObject* object = other->gameObject();
  if (!unitOther || range == tipo::View) return;
  if (!IsEnemy(*object) || !Valid(*unitOther) || opponent() != object) return;
  const AttributesController* self = unit();
  Brain* brain = self && self->isHero() ? self->GetComponent<Brain>() : nullptr;
  if (range == tipo::Chase) {
    if (brain) brain->SetIdle();
    else Send("OutOfChaseRange");
    ResetChaseClocks();
  } else if (brain) {
    brain->SetChase();
  } else {
    Send("OutOfAttackRange");
  }
}

// Every volume of the unit keeps its own clock; leaving the chase range restarts them all.
void TriggerControllers::ResetChaseClocks() {
  const AttributesController* self = unit();
  if (!self) return;
  for (auto* volume : self->GetComponentsInChildren<TriggerControllers>(true)) volume->tmpTimeToQuitChase = 0;
}

void TriggerControllers::FixedUpdate() {
  if (!isActiveAndEnabled()) return;
  const Engine::BehaviourGraph* graph = behavior.get();
  if (!graph || DrivenByPlayer()) return;
  CountChase(*graph);
  CheckReach(*graph);
  DropInvalidOpponent(*graph);
}

Engine::GameObject* TriggerControllers::OpponentIn(const Engine::BehaviourGraph& graph) const {
  return Engine::ValueOf<Engine::GameObject*>(opponent_.Get(graph.variables()));
}

// The clock carries over from one chase to the next, so a unit that keeps being drawn into chases
// gives up after a second of chasing in all.
void TriggerControllers::CountChase(const Engine::BehaviourGraph& graph) {
  if (range != tipo::Attack || !chaseState_.HasActive(graph)) return;
  tmpTimeToQuitChase += Engine::Time::fixedDeltaTime();
  if (tmpTimeToQuitChase > timeToQuitChase) {
    Send("OutOfChaseRange");
    tmpTimeToQuitChase -= timeToQuitChase;
  }
}

// The volume's own sphere and the opponent's collider and unit, asked at every fixed step of a
// fight: looked up once while nothing was attached, switched, reparented or released.
const TriggerControllers::Found& TriggerControllers::FoundFor(const Engine::GameObject& target) const {
  return found_.For(&target, [this, &target](Found& found) {
    found.opponentCollider = target.GetComponent<Engine::Collider>();
    found.opponentUnit = target.GetComponent<AttributesController>();
    found.sphere = GetComponent<Engine::SphereCollider>();
  });
}

void TriggerControllers::CheckReach(const Engine::BehaviourGraph& graph) {
  // The state first: it is cheaper to ask than the graph's variable, and most units are not attacking.
  if (!attackState_.HasActive(graph)) return;
  Engine::GameObject* target = OpponentIn(graph);
  if (!target) return;
  // Reach is counted to the opponent's edge: its half-size along z, for a unit as for a
  // structure. Counted to a unit's centre, an opponent that touches the volume would be out of
  // reach at once, and two units would stand for good between taking and dropping each other.
  const AttributesController* self = unit();
  if (!self) return;
  const Found& found = FoundFor(*target);
  const float distance = Engine::Vector3::Distance(self->transform()->position(), target->transform()->position());
  const Engine::SphereCollider* sphere = found.sphere.get();
  const float radius = sphere ? sphere->sphere().radius : 0.0f;
  // An opponent within reach of its centre is within reach of its edge: most steps of a fight
  // need not work its half-size out.
  if (distance <= radius + kReachAllowance) return;
  const Engine::Collider* collider = found.opponentCollider.get();
  structureCompensation = (collider ? collider->bounds().extents().z : 0.0f) + kReachAllowance;
  if (distance <= radius + structureCompensation) return;
  if (self->isHero() && !target->CompareTag("Minion")) {
    Send("AIChase");
    return;
  }
  Send("OutOfAttackRange");
  SetOpponent(nullptr);
}

// A minion's opponent that died or fell is let go at once: the minion walks on instead of striking
// a ruin or a body.
void TriggerControllers::DropInvalidOpponent(const Engine::BehaviourGraph& graph) {
  if (range != tipo::Attack || !IsMinion()) return;
  Engine::GameObject* target = OpponentIn(graph);
  if (!target) return;
  const AttributesController* other = FoundFor(*target).opponentUnit.get();
  if (other && Valid(*other)) return;
  SetOpponent(nullptr);
  Send("InvalidOpponent");
}
