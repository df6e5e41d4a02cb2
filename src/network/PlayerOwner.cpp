/*
 * Each call of SetChase moves one marker object to the chase point, hands it to the chase
 * interaction and, if needed, sends the graph its event.
 */
#include "network/PlayerOwner.h"

#include "network/NetInteraction_Chase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"

void PlayerOwner::Reflect(Engine::Reflector& r) {
  r.Field("Fsm", Fsm);
  r.Field("interaction_Chase", interaction_Chase);
  r.Field("allPlayers", allPlayers);
}

Engine::BehaviourGraph* PlayerOwner::graph() {
  // Looked up again on each call while none is found, so the result can be null.
  if (!Fsm) Fsm = GetComponent<Engine::BehaviourGraph>();
  return Fsm.get();
}

void PlayerOwner::SetChase(float posX, float PosZ) {
  Engine::BehaviourGraph* fsm = graph();
  Engine::GameObject* marker = fsm ? fsm->GetObject(TARGET) : nullptr;
  if (!marker) {
    if (!ownMarker_) ownMarker_ = Engine::GameObject::Create(gameObject()->name() + " chase point");
    marker = ownMarker_.get();
  }
  marker->transform()->SetPosition({posX, 0, PosZ});
  if (interaction_Chase) interaction_Chase->SetChaseTarget(marker);
  // A graph that is already moving or in a skill gets no event; a new point then only moves the
  // marker.
  if (fsm && !fsm->IsInState(MOVE_TO_TARGET) && !fsm->IsInState(SKILL)) fsm->SendEvent(TARGET_SET);
}
