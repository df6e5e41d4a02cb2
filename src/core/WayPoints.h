#pragma once

#include <memory>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Vantiry {

// What the rigid-body strategy moves, found among the follower's components.
class IWayFollowBody {
 public:
  virtual ~IWayFollowBody() = default;
  virtual void MovePosition(Engine::Vector3 position) = 0;
};

// What the navigation strategy steers, found among the follower's components.
class IWayFollowNavAgent {
 public:
  virtual ~IWayFollowNavAgent() = default;
  virtual void SetSpeed(float speed) = 0;
  virtual void SetDestination(Engine::Vector3 destination) = 0;
};

class VantiryWayPointDefiner;

// An endless walk over a path's waypoints; the path's type is read at every step.
class WayPointPath {
 public:
  WayPointPath(const VantiryWayPointDefiner* definer, int index);
  // False only for a path of fewer than 2 waypoints.
  bool MoveNext();
  Engine::Transform* Current() const;
  int index() const { return m_index; }

 private:
  Engine::Ref<VantiryWayPointDefiner> m_definer;
  int m_index;
  int m_direction = 1;
  bool m_started = false;
  bool m_valid = false;
};

// An ordered list of waypoints, walked back and forth or along a closed loop.
class VantiryWayPointDefiner : public Engine::Behaviour {
 public:
  enum class Type { PingPong = 0, ClosedWay = 1 };

  void Reflect(Engine::Reflector& reflector) override;

  Type type() const { return m_type; }
  void SetType(Type type) { m_type = type; }
  const std::vector<Engine::Ref<Engine::Transform>>& wayPoints() const { return m_wayPoints; }
  void SetWayPoints(std::vector<Engine::Ref<Engine::Transform>> wayPoints) { m_wayPoints = std::move(wayPoints); }
  std::unique_ptr<WayPointPath> GetPathEnumerator(int index) const;

 private:
  Type m_type = Type::PingPong;
  std::vector<Engine::Ref<Engine::Transform>> m_wayPoints;
};

// How a follower moves towards its current waypoint.
class AbsWayFollowType {
 public:
  virtual ~AbsWayFollowType() = default;
  // False (after a debug warning) when the object lacks what the strategy moves.
  virtual bool Init(Engine::GameObject* object) = 0;
  virtual void UpdateFunction(Engine::Vector3 target, float speed) = 0;
  virtual void Dispose() = 0;
};

class WayFollowMoveTowards : public AbsWayFollowType {
 public:
  bool Init(Engine::GameObject* object) override;
  void UpdateFunction(Engine::Vector3 target, float speed) override;
  void Dispose() override { transform = nullptr; }
  Engine::Ref<Engine::Transform> transform;
};

class WayFollowLerp : public AbsWayFollowType {
 public:
  bool Init(Engine::GameObject* object) override;
  void UpdateFunction(Engine::Vector3 target, float speed) override;
  void Dispose() override { transform = nullptr; }
  Engine::Ref<Engine::Transform> transform;
};

class WayFollowSimpleRigid : public AbsWayFollowType {
 public:
  bool Init(Engine::GameObject* object) override;
  void UpdateFunction(Engine::Vector3 target, float speed) override;
  void Dispose() override;
  Engine::Ref<Engine::Transform> transform;
  IWayFollowBody* rigid = nullptr;
  Engine::Ref<Engine::Component> rigidComponent;
};

class WayFollowSimpleNavMesh : public AbsWayFollowType {
 public:
  bool Init(Engine::GameObject* object) override;
  void UpdateFunction(Engine::Vector3 target, float speed) override;
  void Dispose() override;
  IWayFollowNavAgent* navAgent = nullptr;
  Engine::Ref<Engine::Component> navComponent;
};

// Moves its object along a path, from waypoint to waypoint, for ever.
class VantiryWayPointFollow : public Engine::Behaviour {
 public:
  enum class FollowType { MoveTowards = 0, Lerp = 1, SimpleRigid = 2, SimpleNavMesh = 3 };

  void Reflect(Engine::Reflector& reflector) override;
  // Also callable again by other code: restarts the walk at the first waypoint.
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void ChangeFollowType(FollowType type);

  FollowType followType() const { return m_type; }
  void SetPath(VantiryWayPointDefiner* definer) { m_wayPointDefiner = definer; }
  void SetSpeed(float speed) { m_speed = speed; }
  void SetFixedUpdate(bool fixed) { m_fixedUpdate = fixed; }
  void SetType(FollowType type) { m_type = type; }
  Engine::Transform* currentWayPoint() const { return m_currentPosition ? m_currentPosition->Current() : nullptr; }

 private:
  void FollowStep();

  FollowType m_type = FollowType::MoveTowards;
  bool m_fixedUpdate = false;
  Engine::Ref<VantiryWayPointDefiner> m_wayPointDefiner;
  float m_speed = 1;
  float m_minGoalDistance = 0.1f;
  std::unique_ptr<WayPointPath> m_currentPosition;
  std::unique_ptr<AbsWayFollowType> m_followType;
  bool m_hasStrategyTarget = false;
};

}  // namespace Vantiry
