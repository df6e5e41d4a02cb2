#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class BehaviourGraph;
class GameObject;
class PathAgent;
}  // namespace Engine
class NetFSMWrapper;

// Steers a networked unit toward a chased object through the path package, the networked twin of
// Interaction_Chase: a request whenever none is outstanding, re-planned every m_replanInterval
// seconds, answered by message; a failed request leaves the chase on, so it is asked again.
class NetInteraction_Chase : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void StartMe();
  // A null object is ignored; another replaces the chase (a base by its nearest pivot).
  void SetChaseTarget(Engine::GameObject* go);
  void ClearChaseTarget();
  void OnNavigationRequestSucceeded();
  void OnNavigationRequestFailed();

  Engine::Ref<Engine::GameObject> m_chaseObject;
  float m_replanInterval = 0.5f;
  Engine::Ref<Engine::PathAgent> m_navigationAgent;
  bool m_bNavRequestCompleted = true;
  Engine::Ref<Engine::BehaviourGraph> m_graphFSM;
  Engine::Ref<NetFSMWrapper> m_netFSM;

 private:
  void Answer(const char* event);
};
