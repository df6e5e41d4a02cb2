#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/graph/GraphStateSet.h"
#include "platform/nav/PolylinePath.h"

class AttributesController;
namespace Engine {
class BehaviourGraph;
class GraphState;
class PathAgent;
class RenderComponent;
class Rigidbody;
class Transform;
}  // namespace Engine

// The path agent's steering: drives the unit's rigid body along the planned path, slowing down on
// arrival, turns the unit toward where it goes, reports the arrival upwards
// ("OnSteeringRequestSucceeded"), and keeps the match camera's target on the controlled hero.
class SteeringAgentComponent : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  void StartMe();
  void SteerAlongPath(const std::vector<Engine::Vector3>& points);
  void StopSteering();
  // Speed toward `seek`, limited near `end` so the unit slows down within the slowing distance.
  Engine::Vector3 ComputeArrivalVelocity(Engine::Vector3 seek, Engine::Vector3 end, Engine::Vector3 position,
                                         Engine::Vector3 currentVelocity) const;
  float SpeedLimit(float distanceToEnd) const;
  bool hasPath() const { return m_hasPath; }

  float m_arrivalDistance = 0.25f;
  float m_maxSpeed = 2;
  float m_lookAheadDistance = 0.5f;
  float m_slowingDistance = 1;
  float m_accelerationRate = 25;
  float m_gravitationalAccelerationRate = 0;
  Engine::Color m_debugPathColor = Engine::Color::yellow();
  Engine::Color m_debugGoalColor = Engine::Color::red();
  bool m_debugShowPath = true;
  bool m_debugShowVelocity = false;
  Engine::PolylinePath m_path;
  bool m_bArrived = false;
  float m_rotationSpeed = 5;
  float m_rotationLeerpSpeed = 21;
  Engine::Ref<Engine::Transform> m_transform;
  Engine::Ref<Engine::Rigidbody> m_rigidbody;
  int m_framesCount = 0;
  int m_lookAtEveryXFrames = 4;
  Engine::Ref<Engine::RenderComponent> m_renderer;
  Engine::Ref<Engine::BehaviourGraph> m_unitGraph;
  Engine::Ref<AttributesController> m_attributesController;
  bool isMultiPlayer = false;

 private:
  bool ModelVisible() const;
  bool Awakened() const;
  void Turn(Engine::Vector3 seek, float step);
  void FollowWithCamera();
  void TurnPlayerHero(float frameTime);

  bool m_hasPath = false;
  Engine::Ref<Engine::PathAgent> agent_;
  // The unit's graph states asked about every step, by the graph's state index.
  Engine::GraphStateSet movingStates_{"Skill Anticipation", "Move To Target", "Chase",        "Find Minions",
                                      "Follow Minions",     "Flee",           "Move To Nexus"};
  Engine::GraphStateSet stunState_{"Stun"};
  Engine::GraphStateSet attackState_{"Attack"};
};
