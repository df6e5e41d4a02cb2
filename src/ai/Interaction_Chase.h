#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
class GameObject;
class PathAgent;
}  // namespace Engine

// Drives a unit towards one object through its path agent: one request at a time, re-issued after
// every answer until the chase is cleared or replaced. The agent's answers go on to the unit's
// graph as events. Skill scripts stop a chase with the message "ClearChaseTarget".
class Interaction_Chase : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  // Set-up, sent by name with the unit's wake-up.
  void StartMe();
  // Every order first passes through idle, so the old path is dropped; null leaves the unit standing.
  // A base is chased at its attack pivot nearest to the unit, chosen once at the order; `force`
  // makes the first request to a base re-plan at once (0.01 s), later ones at the normal interval.
  void SetChaseTarget(Engine::GameObject* go) { SetChaseTarget(go, false); }
  void SetChaseTarget(Engine::GameObject* go, bool force);
  void ClearChaseTarget();
  void OnNavigationRequestSucceeded();
  void OnNavigationRequestFailed();

  Engine::Ref<Engine::GameObject> m_chaseObject;
  float m_replanInterval = 0.5f;
  float m_lastReplanInterval = 0.5f;
  Engine::Ref<Engine::PathAgent> m_navigationAgent;
  bool m_bNavRequestCompleted = true;
  Engine::Ref<Engine::BehaviourGraph> m_unitGraph;

 private:
  static constexpr float kForcedReplanInterval = 0.01f;
  Engine::GameObject* NearestPivot(Engine::GameObject* base) const;
  void SendGraphEvent(const char* event);
};
