/*
 * Turns a chase target into path requests, one at a time, and passes each outcome to the local
 * graph and the network relay. StartMe has to run first, since Update does nothing without the
 * agent it looks up. m_bNavRequestCompleted links the parts: Update lowers it when a request is
 * accepted, and the two outcome methods or a cleared chase raise it again.
 */
#include "network/NetInteraction_Chase.h"

#include "network/NetFSMWrapper.h"
#include "network/NetNexus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "units/SteeringAgentComponent.h"

void NetInteraction_Chase::Reflect(Engine::Reflector& r) { r.Field("m_replanInterval", m_replanInterval); }

void NetInteraction_Chase::StartMe() {
  m_bNavRequestCompleted = true;
  m_navigationAgent = GetComponent<Engine::PathAgent>();
  m_graphFSM = GetComponent<Engine::BehaviourGraph>();
  m_netFSM = GetComponent<NetFSMWrapper>();
}

void NetInteraction_Chase::Update() {
  if (!m_chaseObject || !m_bNavRequestCompleted || !m_navigationAgent) return;
  // A request the agent turns down leaves the flag up, so the next Update tries again.
  if (m_navigationAgent->MoveToGameObject(m_chaseObject.get(), m_replanInterval)) m_bNavRequestCompleted = false;
}

// A base is chased at the pivot nearest to the unit when the chase starts (a tie keeps the earlier
// pivot), so attackers spread round it instead of queueing at its centre.
void NetInteraction_Chase::SetChaseTarget(Engine::GameObject* go) {
  if (!go) return;
  // Clearing first stops the old steering and raises the flag, so the next Update can request a
  // path to the new target.
  ClearChaseTarget();
  const NetNexus* base = go->CompareTag("Nexus") ? go->GetComponent<NetNexus>() : nullptr;
  if (!base || base->sourcePivots.empty()) {
    m_chaseObject = go;
    return;
  }
  const Engine::Vector3 from = transform()->position();
  Engine::Transform* nearest = nullptr;
  float best = 0;
  for (const Engine::Ref<Engine::Transform>& pivot : base->sourcePivots) {
    if (!pivot) continue;
    const float distance = Engine::Vector3::Distance(from, pivot->position());
    if (!nearest || distance < best) {
      nearest = pivot.get();
      best = distance;
    }
  }
  // Falls back to the base itself when all its pivots are null.
  m_chaseObject = nearest ? nearest->gameObject() : go;
}

void NetInteraction_Chase::ClearChaseTarget() {
  m_chaseObject = nullptr;
  m_bNavRequestCompleted = true;
  if (auto* steering = GetComponent<SteeringAgentComponent>()) steering->StopSteering();
}

void NetInteraction_Chase::Answer(const char* event) {
  if (m_graphFSM) m_graphFSM->SendEvent(event);
  if (m_netFSM) m_netFSM->NetEvent(event);
}

void NetInteraction_Chase::OnNavigationRequestSucceeded() {
  m_bNavRequestCompleted = true;
  // A success that arrives after the chase was cleared is dropped without an event.
  if (!m_chaseObject) return;
  Answer("OnNavigationRequestSucceeded");
  ClearChaseTarget();
}

void NetInteraction_Chase::OnNavigationRequestFailed() {
  m_bNavRequestCompleted = true;
  Answer("OnNavigationRequestFailed");
}
