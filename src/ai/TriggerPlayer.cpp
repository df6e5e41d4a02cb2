/*
 * Feeds the player's hero graph from physics contacts, along one of two paths chosen by
 * m_joystick. Without the joystick, stays alone drive it: they search for an opponent and report
 * it in reach. With it, enter and exit keep lists of nearby colliders, and contacts are reported
 * only for the control's attack target. In both modes the fixed step rechecks the opponent's
 * distance and validity. StartMe has to run first, since it fills the layers, the unit and the
 * graph that the handlers read.
 */
#include "ai/TriggerPlayer.h"

#include <algorithm>

#include "ai/Interaction_Chase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

// Tests only the unit and its graph, not the death layer, so callers that care about the fallen
// compare deathLayer themselves.
bool Valid(const Engine::GameObject& object) {
  const auto* unit = object.GetComponent<AttributesController>();
  return unit && unit->graphIsValid();
}

}  // namespace

void TriggerPlayer::Reflect(Engine::Reflector& r) {
  r.Field("range", range);
  r.Field("timeToQuitChase", timeToQuitChase);
}

void TriggerPlayer::StartMe() {
  m_joystick = UnitServices::playerControl().joystickInput();
  using Engine::LayerMask;
  redSideLayer = LayerMask::NameToLayer("RedSide");
  blueSideLayer = LayerMask::NameToLayer("BlueSide");
  redStructuresLayer = LayerMask::NameToLayer("RedStructures");
  blueStructuresLayer = LayerMask::NameToLayer("BlueStructures");
  deathLayer = LayerMask::NameToLayer("Morto");
  attributes = GetComponentInParent<AttributesController>();
  // Without a unit above it the volume stays inert: behavior and attributes remain empty, and the
  // stay and the fixed step return early on that.
  if (!attributes) return;
  myParent = attributes->transform();
  _collider = GetComponent<Engine::SphereCollider>();
  // A hero on RedSide gets BlueSide and BlueStructures as its enemies; a hero on any other layer
  // is treated as blue.
  const bool red = attributes->gameObject()->layer() == redSideLayer;
  enemyUnitLayer = red ? blueSideLayer : redSideLayer;
  enemyStructureLayer = red ? blueStructuresLayer : redStructuresLayer;
  allyUnitLayer = red ? redSideLayer : blueSideLayer;
  behavior = attributes->behavior();
  // Zero means not subscribed, so a second StartMe adds no second handler.
  if (opponentDeathSubscription_ == 0) {
    opponentDeathSubscription_ = attributes->onOpponentDeath.Add([this] { OnOpponentDeath(); });
  }
}

void TriggerPlayer::OnDestroy() {
  // The handler captures this, so it must be gone from the unit's event before the volume is.
  if (attributes && opponentDeathSubscription_ != 0) attributes->onOpponentDeath.Remove(opponentDeathSubscription_);
  opponentDeathSubscription_ = 0;
}

// Only raises a flag: the next fixed step picks the new target, once, however many deaths came in
// between.
void TriggerPlayer::OnOpponentDeath() {
  if (m_joystick) m_pickAnother = true;
}

Engine::GameObject* TriggerPlayer::opponent() const {
  const Engine::BehaviourGraph* graph = behavior.get();
  return graph && graph->HasVariable(OPPONENT) ? graph->GetObject(OPPONENT) : nullptr;
}

void TriggerPlayer::Send(const char* event) {
  if (Engine::BehaviourGraph* graph = behavior.get()) graph->SendEvent(event);
}

bool TriggerPlayer::InState(const char* state) const { return behavior && behavior->IsInState(state); }

bool TriggerPlayer::OnEnemyLayer(const Engine::GameObject& object) const {
  return object.layer() == enemyUnitLayer || object.layer() == enemyStructureLayer;
}

bool TriggerPlayer::Returning() const { return attributes && attributes->returningToAltar; }

float TriggerPlayer::Radius() const { return _collider ? _collider->sphere().radius : 0.0f; }

bool TriggerPlayer::Listed(const std::vector<Engine::Ref<Engine::Collider>>& list, const Engine::Collider* collider) {
  return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == collider; });
}

// Also sweeps out entries whose collider no longer exists, whichever collider was asked for.
void TriggerPlayer::Unlist(std::vector<Engine::Ref<Engine::Collider>>& list, const Engine::Collider* collider) {
  std::erase_if(list, [&](const auto& entry) { return !entry || entry.get() == collider; });
}

void TriggerPlayer::OnTriggerStay(Engine::Collider* other) {
  if (!other || !isActiveAndEnabled() || !attributes || attributes->cannotAttack || !attributes->isPlayer) return;
  Engine::GameObject* object = other->gameObject();
  if (!m_joystick) {
    const auto* unit = object->GetComponent<AttributesController>();
    if (unit && !unit->isInvisible && behavior) TapContact(*object);
    return;
  }
  // With the joystick a stay never picks an opponent; it only reports the control's own target
  // once the chase has brought it within the volume.
  if (Listed(enemiesAroundMe, other) && InState(CHASE) && object == UnitServices::playerControl().attackTarget() &&
      Valid(*object)) {
    Send(ON_PLAYER_ATTACK_RANGE);
  }
}

// Relies on OnTriggerStay having checked attributes. The order matters: a return to the altar
// cancels a kept opponent, and a kept opponent is taken back before the hero's state is looked at.
void TriggerPlayer::TapContact(Engine::GameObject& object) {
  if (Returning()) {
    attributes->mantainOpponent = false;
    return;
  }
  if (attributes->mantainOpponent && attributes->myLastOpponent) {
    TakeOpponent(*attributes->myLastOpponent);
    attributes->mantainOpponent = false;
    return;
  }
  if (!InState(IDLE) && !InState(CHASE)) {
    enemiesAroundMe.clear();
    return;
  }
  if (!OnEnemyLayer(object)) return;
  if (!Valid(object)) {
    if (&object == opponent()) DropOpponent();
    return;
  }
  // The contact only prompts the search: the opponent taken is the nearest enemy, which need not
  // be the one touched.
  if (!opponent() && InState(IDLE)) {
    Engine::GameObject* nearest = NearestEnemy();
    if (nearest && InState(IDLE) && Valid(*nearest) && nearest->layer() != deathLayer && !Returning()) {
      TakeOpponent(*nearest);
    }
  } else if (&object == opponent() && InState(CHASE) && !Returning()) {
    tmpTimeToQuitChase = 0;
    Send(ON_PLAYER_ATTACK_RANGE);
  }
}

// Graph variable and player control are set before the event goes out, so whatever reacts to it
// already finds the new opponent in both.
void TriggerPlayer::TakeOpponent(Engine::GameObject& object) {
  if (behavior) behavior->SetObject(OPPONENT, &object);
  UnitServices::playerControl().setPlayerOpponent(&object);
  Send(ON_PLAYER_ATTACK_RANGE);
  attributes->SetOpponentFeedback(object.transform());
}

// The search list is filled afresh for each search, so a hero standing idle by enemies it cannot
// take does not pile up entries.
Engine::GameObject* TriggerPlayer::NearestEnemy() {
  distance = 100000;
  nextTarget = nullptr;
  enemiesAroundMe.clear();
  const Engine::Vector3 here = myParent->position();
  for (Engine::Collider* collider : Engine::Physics::OverlapSphere(here, Radius())) enemiesAroundMe.emplace_back(collider);
  for (const auto& entry : enemiesAroundMe) {
    Engine::GameObject* candidate = entry ? entry->gameObject() : nullptr;
    if (!candidate || !OnEnemyLayer(*candidate) || !Valid(*candidate)) continue;
    const float gap = Engine::Vector3::Distance(here, candidate->transform()->position());
    // Strictly nearer wins, so a tie keeps the earlier one: with gaps of 4, 2.5 and 2.5 the second
    // is taken. Gaps run from centre to centre.
    if (gap < distance) {
      distance = gap;
      nextTarget = candidate;
    }
  }
  return nextTarget.get();
}

void TriggerPlayer::OnTriggerEnter(Engine::Collider* other) {
  if (!other || !m_joystick || !isActiveAndEnabled()) return;
  Engine::GameObject* object = other->gameObject();
  if (OnEnemyLayer(*object) && !Listed(enemiesAroundMe, other)) {
    enemiesAroundMe.emplace_back(other);
    if (object == UnitServices::playerControl().attackTarget() && InState(CHASE) && Valid(*object)) {
      Send(ON_PLAYER_ATTACK_RANGE);
    }
  } else if (object->layer() == allyUnitLayer && !Listed(alliesAroundMe, other)) {
    alliesAroundMe.emplace_back(other);
  }
}

void TriggerPlayer::OnTriggerExit(Engine::Collider* other) {
  if (!other || !m_joystick) return;
  Engine::GameObject* object = other->gameObject();
  const bool dead = object->layer() == deathLayer;
  // A fallen unit has left its side's layer, so the death layer is accepted too, and the list that
  // holds the collider tells which side it was on.
  if ((OnEnemyLayer(*object) || dead) && Listed(enemiesAroundMe, other)) {
    if (object == UnitServices::playerControl().attackTarget()) {
      if (dead) {
        UnitServices::playerControl().clearPlayerOpponent();
        if (attributes) attributes->DisableOpponentFeedback();
        Send("InvalidOpponent");
      } else if (Valid(*object)) {
        Send("SetChase");
      }
    }
    Unlist(enemiesAroundMe, other);
  } else if ((object->layer() == allyUnitLayer || dead) && Listed(alliesAroundMe, other)) {
    Unlist(alliesAroundMe, other);
  }
}

void TriggerPlayer::FixedUpdate() {
  // Computer heroes are served by their range volumes and brain alone.
  if (!isActiveAndEnabled() || !behavior || !attributes || !attributes->isPlayer || Returning()) return;
  if (m_joystick && m_pickAnother) {
    // Cleared before the call, so a death reported during it still counts for the next step.
    m_pickAnother = false;
    UnitServices::playerControl().autoAttackTarget(AutoAttackPriority::HeroLowestHealth);
    return;
  }
  Engine::GameObject* target = opponent();
  if (!target) return;
  const bool dead = target->layer() == deathLayer;
  if (!dead && InState(ATTACK)) {
    const Engine::Collider* collider = target->GetComponent<Engine::Collider>();
    // Counted to the opponent's edge, for a unit as for a structure (see the range volumes).
    structureCompensation = collider ? collider->bounds().extents().z : 0.0f;
    const float gap = Engine::Vector3::Distance(myParent->position(), target->transform()->position());
    // With a radius of 5 and a half-size of 0.5 the chase resumes once the centres are more than
    // 5.5 apart.
    if (gap - structureCompensation > Radius() && Valid(*target)) Send("SetChase");
  }
  if (!Valid(*target) || dead) DropOpponent();
}

// The hero stops where it stands: its marker comes to it and the chase goes there.
void TriggerPlayer::DropOpponent() {
  attributes->DisableOpponentFeedback();
  Send("InvalidOpponent");
  Engine::GameObject* marker = attributes->target.get();
  if (!marker) return;
  marker->transform()->SetPosition(myParent->position());
  if (auto* chase = attributes->GetComponent<Interaction_Chase>()) chase->SetChaseTarget(marker);
}
