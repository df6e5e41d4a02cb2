/*
 * Chooses and drops the opponent of a player's hero by writing "Opponent" and sending events to
 * the hero's graph. StartLayer must run first to find the parent unit, its graph and the enemy
 * layers. OnTriggerStay starts an attack: from idle through TakeNearest, from a chase when the
 * opponent is back in range, or by restoring a kept opponent. FixedUpdate watches the opponent
 * between contacts, turning an attack into a chase when it moves away and calling DropOpponent
 * when it becomes invalid or dead.
 */
#include "network/NetTriggerPlayer.h"

#include "network/NetAttributesController.h"
#include "network/NetInteraction_Chase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

void NetTriggerPlayer::StartLayer() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueStructuresLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  redStructuresLayer = Engine::LayerMask::NameToLayer("RedStructures");
  myParent = transform()->parent();
  attributes = myParent ? myParent->GetComponent<NetAttributesController>() : nullptr;
  _collider = GetComponent<Engine::SphereCollider>();
  const std::string own = Engine::LayerMask::LayerToName(gameObject()->layer());
  // Only the two trigger layers assign enemy layers; on any other layer they keep their initial
  // values.
  if (own == "TriggerRed") {
    unitLayer = blueSideLayer;
    structureLayer = blueStructuresLayer;
  } else if (own == "TriggerBlue") {
    unitLayer = redSideLayer;
    structureLayer = redStructuresLayer;
  }
  behavior = attributes ? attributes->graph() : nullptr;
}

bool NetTriggerPlayer::InState(const char* state) const { return behavior && behavior->activeStateName() == state; }

// Validity is a flag in the other unit's graph, so a body without a unit or a graph is not valid.
bool NetTriggerPlayer::Valid(const Engine::GameObject& body) const {
  const NetAttributesController* unit = body.GetComponent<NetAttributesController>();
  const Engine::BehaviourGraph* theirs = unit ? unit->graph() : nullptr;
  return theirs && theirs->GetBool(IS_VALID);
}

bool NetTriggerPlayer::Dead(const Engine::GameObject& body) const {
  return body.layer() == Engine::LayerMask::NameToLayer("Morto");
}

float NetTriggerPlayer::Radius() const { return _collider ? _collider->sphere().radius : 0.0f; }

// The hero stops where it stands: its marker comes to it and the chase goes there.
void NetTriggerPlayer::DropOpponent() {
  if (!attributes) return;
  attributes->DisableOpponentFeedback();
  // The graph is used without a check because both callers have already made sure it exists.
  behavior->SendEvent("InvalidOpponent");
  Engine::GameObject* marker = attributes->target.get();
  if (marker && myParent) marker->transform()->SetPosition(myParent->position());
  if (auto* chase = attributes->GetComponent<NetInteraction_Chase>()) chase->SetChaseTarget(marker);
}

void NetTriggerPlayer::FixedUpdate() {
  // On the way back to the altar no range or validity check runs, so this method cannot pull the
  // hero into a chase.
  if (!behavior || !attributes || attributes->returningToAltar) return;
  Engine::GameObject* target = behavior->GetObject(OPPONENT);
  if (target && !Dead(*target) && InState(ATTACK) && myParent) {
    const int layer = target->layer();
    const Engine::Collider* collider = target->GetComponent<Engine::Collider>();
    const bool structure = layer == redStructuresLayer || layer == blueStructuresLayer;
    structureCompensation = structure && collider ? collider->bounds().extents().z : 0.0f;
    const float gap = Engine::Vector3::Distance(target->transform()->position(), myParent->position());
    // The structure's half depth is taken off the gap: with radius 5 and half depth 2, a gap of
    // 6.5 stays in reach and 7.5 starts a chase. The opponent is kept, since the chase needs it.
    if (Radius() < gap - structureCompensation && Valid(*target)) behavior->SendEvent("SetChase");
  }
  // Read again before each check, because the events sent above can make the graph change its
  // opponent.
  target = behavior->GetObject(OPPONENT);
  if (target && !Valid(*target)) DropOpponent();
  target = behavior->GetObject(OPPONENT);
  if (target && Dead(*target)) DropOpponent();
}

void NetTriggerPlayer::OnTriggerStay(Engine::Collider* other) {
  if (!enabled() || !other || !attributes || !attributes->isPlayer || !behavior) return;
  Engine::GameObject* body = other->gameObject();
  const NetAttributesController* unit = body->GetComponent<NetAttributesController>();
  if (unit && unit->isInvisible) return;
  if (attributes->returningToAltar) {
    // Returning to the altar discards the request to keep the opponent, so the old fight does not
    // resume afterwards.
    attributes->mantainOpponent = false;
    return;
  }
  // Restores the last opponent no matter which body touched the volume, and clears the flag so
  // that it happens once per request.
  if (attributes->mantainOpponent && attributes->myLastOpponent) {
    behavior->SetObject(OPPONENT, attributes->myLastOpponent.get());
    behavior->SendEvent(ON_PLAYER_ATTACK_RANGE);
    attributes->mantainOpponent = false;
    return;
  }
  if (!InState(IDLE) && !InState(CHASE)) {
    // The collider list is of use only to a search, so it is emptied instead of holding old
    // contacts through other states.
    objectsAroundMe.clear();
    return;
  }
  otherLayer = body->layer();
  if (!OnTargetSide(otherLayer)) return;
  const bool valid = Valid(*body);
  Engine::GameObject* opponent = behavior->GetObject(OPPONENT);
  // The touching body only triggers the search; the opponent taken may be a different, nearer one.
  if (valid && !opponent && InState(IDLE)) {
    TakeNearest();
  } else if (valid && opponent == body && InState(CHASE)) {
    // The chased opponent is inside the volume again, so the chase turns back into an attack;
    // contacts with other bodies do not interrupt it.
    tmpTimeToQuitChase = 0;
    behavior->SendEvent(ON_PLAYER_ATTACK_RANGE);
  } else if (!valid && opponent == body) {
    DropOpponent();
  }
}

// The nearest valid enemy within the radius, not the body that touched the volume.
void NetTriggerPlayer::TakeNearest() {
  if (!myParent) return;
  // The overlap tests colliders while the ranking below uses centres, so a large structure can be
  // found although its centre lies beyond the radius.
  objectsAroundMe = Engine::Physics::OverlapSphere(myParent->position(), Radius());
  // A start value above the distances expected, so the first candidate wins; a candidate at 100000
  // or more is never chosen.
  distance = 100000;
  nextTarget = nullptr;
  for (Engine::Collider* candidate : objectsAroundMe) {
    Engine::GameObject* object = candidate ? candidate->gameObject() : nullptr;
    if (!object || !OnTargetSide(object->layer()) || !Valid(*object)) continue;
    tmpDist = Engine::Vector3::Distance(object->transform()->position(), myParent->position());
    // The strict comparison keeps the first of two equally near candidates.
    if (tmpDist < distance) {
      distance = tmpDist;
      nextTarget = object;
    }
  }
  Engine::GameObject* chosen = nextTarget.get();
  if (!chosen || !InState(IDLE) || !Valid(*chosen) || Dead(*chosen) || attributes->returningToAltar) return;
  // Set before the event, so the graph has its opponent when it reacts to the attack range.
  behavior->SetObject(OPPONENT, chosen);
  behavior->SendEvent(ON_PLAYER_ATTACK_RANGE);
}
