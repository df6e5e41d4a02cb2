/*
 * Reports touching enemies to the unit's behaviour graph. StartMe finds the graph and the two
 * enemy layers, and OnCollisionStay does nothing until a graph has been set.
 */
#include "units/ColliderAttack.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

void ColliderAttack::Reflect(Engine::Reflector& r) {
  r.Field("opponent", opponent);
  r.Field("onAttackRange", onAttackRange);
}

void ColliderAttack::StartMe() {
  if (auto* unit = GetComponent<AttributesController>()) behavior = unit->behavior();
  const std::string layer = Engine::LayerMask::LayerToName(gameObject()->layer());
  // Enemy layers follow from the unit's own side; on any other layer both fields keep their
  // values.
  if (layer == "RedSide") {
    unitLayer = Engine::LayerMask::NameToLayer("BlueSide");
    structureLayer = Engine::LayerMask::NameToLayer("BlueStructures");
  } else if (layer == "BlueSide") {
    unitLayer = Engine::LayerMask::NameToLayer("RedSide");
    structureLayer = Engine::LayerMask::NameToLayer("RedStructures");
  }
}

void ColliderAttack::OnCollisionStay(Engine::Collider* other) {
  if (!enabled() || !other || !behavior) return;
  otherLayer = other->gameObject()->layer();
  if (otherLayer != unitLayer && otherLayer != structureLayer) return;
  if (!behavior->HasVariable(opponent)) return;
  // The opponent is stored before the event is sent, so whatever reacts to it finds the current
  // one. This repeats while contact lasts.
  behavior->SetObject(opponent, other->gameObject());
  behavior->SendEvent(onAttackRange);
}
