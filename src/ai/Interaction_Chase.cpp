/*
 * Keeps a path agent walking after one object through a small request loop. SetChaseTarget stores
 * the object, Update hands it to the agent, and either answer callback sets m_bNavRequestCompleted
 * so that the next Update can ask again. StartMe has to run first, since it finds the agent and
 * the graph: without an agent no request is made, and without a graph the events are dropped.
 */
#include "ai/Interaction_Chase.h"

#include "ai/Nexus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "units/AttributesController.h"

void Interaction_Chase::Reflect(Engine::Reflector& r) {
  r.Field("m_chaseObject", m_chaseObject);
  r.Field("m_replanInterval", m_replanInterval);
}

void Interaction_Chase::StartMe() {
  m_bNavRequestCompleted = true;
  m_navigationAgent = gameObject()->GetComponent<Engine::PathAgent>();
  const auto* unit = gameObject()->GetComponent<AttributesController>();
  m_unitGraph = unit ? unit->behavior() : nullptr;
  // Update restores this value, so a later change to m_replanInterval alone lasts for one Update.
  m_lastReplanInterval = m_replanInterval;
}

void Interaction_Chase::SetChaseTarget(Engine::GameObject* go, bool force) {
  ClearChaseTarget();
  if (!go) return;
  if (go->tag() != "Nexus") {
    m_chaseObject = go;
    return;
  }
  if (force) {
    ClearChaseTarget();
    m_replanInterval = kForcedReplanInterval;
  }
  m_chaseObject = NearestPivot(go);
}

Engine::GameObject* Interaction_Chase::NearestPivot(Engine::GameObject* base) const {
  const Nexus* nexus = base->GetComponent<Nexus>();
  if (!nexus) return base;
  const Engine::Vector3 here = transform()->position();
  Engine::Transform* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& pivot : nexus->sourcePivots) {
    if (!pivot) continue;
    const float distance = Engine::Vector3::Distance(here, pivot->position());
    // Strictly nearer only: of two pivots at the same distance the earlier stays.
    if (!best || distance < bestDistance) {
      best = pivot.get();
      bestDistance = distance;
    }
  }
  // Without a usable pivot, as before Nexus::Start has filled the list, the base itself is chased.
  return best ? best->gameObject() : base;
}

void Interaction_Chase::ClearChaseTarget() {
  m_chaseObject = nullptr;
  m_bNavRequestCompleted = true;
  if (m_navigationAgent) m_navigationAgent->Stop();
}

void Interaction_Chase::Update() {
  // The flag falls only when the agent accepts; a refused request is tried again on the next
  // Update.
  if (m_chaseObject && m_bNavRequestCompleted && m_navigationAgent &&
      m_navigationAgent->MoveToGameObject(m_chaseObject.get(), m_replanInterval)) {
    m_bNavRequestCompleted = false;
    }
  if (m_replanInterval != m_lastReplanInterval) m_replanInterval = m_lastReplanInterval;
}

void Interaction_Chase::OnNavigationRequestSucceeded() {
  m_bNavRequestCompleted = true;
  // A success that arrives after the chase was cleared is kept from the graph.
  if (m_chaseObject) SendGraphEvent("OnNavigationRequestSucceeded");
}

void Interaction_Chase::OnNavigationRequestFailed() {
  m_bNavRequestCompleted = true;
  SendGraphEvent("OnNavigationRequestFailed");
}

void Interaction_Chase::SendGraphEvent(const char* event) {
  if (m_unitGraph) m_unitGraph->SendEvent(event);
}
