/*
 * Moves objects along lists of waypoints. A definer holds the points and hands out a WayPointPath,
 * a cursor over them; VantiryWayPointFollow keeps one cursor and one movement strategy. Each step
 * passes the cursor's current position to the strategy, then advances the cursor once the object
 * is near enough. Awake has to come before the steps, since it creates the cursor and, for a
 * usable path, the strategy. The strategies differ in what Init looks up for them to move: the
 * transform itself, a rigid body or a navigation agent.
 */
#include "core/WayPoints.h"

#include <algorithm>

#include "core/DebugU.h"
#include "core/SceneObjectExtensions.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

namespace Vantiry {
namespace {

void WarnMissing(const char* parts) {
  if (DebugU::enabled()) DebugU::LogWarning(std::string("This WayFollow type requires a ") + parts);
}

}  // namespace

WayPointPath::WayPointPath(const VantiryWayPointDefiner* definer, int index)
    : m_definer(const_cast<VantiryWayPointDefiner*>(definer)), m_index(index) {}

bool WayPointPath::MoveNext() {
  const VantiryWayPointDefiner* definer = m_definer.get();
  if (!m_started) {
    // The first call leaves the index alone, so the walk begins on the starting waypoint itself.
    // Its verdict is kept: a path with under 2 points here stays invalid even if points are added
    // later.
    m_started = true;
    m_valid = definer && definer->wayPoints().size() >= 2;
    return m_valid;
  }
  if (!m_valid || !definer) return false;
  const int count = static_cast<int>(definer->wayPoints().size());
  if (definer->type() == VantiryWayPointDefiner::Type::ClosedWay) {
    m_index = m_index < count - 1 ? m_index + 1 : 0;
  } else if (m_index < 1) {
    // Both ends set the direction and the points between follow it: with 3 waypoints the index
    // runs 0, 1, 2, 1, 0, 1.
    m_direction = 1;
    m_index += 1;
  } else if (m_index < count - 1) {
    m_index += m_direction;
  } else {
    m_direction = -1;
    m_index -= 1;
  }
  return true;
}

Engine::Transform* WayPointPath::Current() const {
  const VantiryWayPointDefiner* definer = m_definer.get();
  // The list can be replaced during a walk, so the index is checked against its present size;
  // before the first MoveNext the result is null too.
  if (!m_valid || !definer || m_index < 0 || m_index >= static_cast<int>(definer->wayPoints().size())) return nullptr;
  return definer->wayPoints()[m_index].get();
}

void VantiryWayPointDefiner::Reflect(Engine::Reflector& reflector) {
  reflector.Field("type", m_type);
  reflector.Field("wayPoints", m_wayPoints);
}

std::unique_ptr<WayPointPath> VantiryWayPointDefiner::GetPathEnumerator(int index) const {
  return std::make_unique<WayPointPath>(this, index);
}

bool WayFollowMoveTowards::Init(Engine::GameObject* object) {
  transform = object ? object->transform() : nullptr;
  if (transform) return true;
  Dispose();
  WarnMissing("Transform");
  return false;
}

void WayFollowMoveTowards::UpdateFunction(Engine::Vector3 target, float speed) {
  Engine::Transform* moved = transform.get();
  if (!moved) return;
  const Engine::Vector3 position = moved->position();
  const Engine::Vector3 toTarget = target - position;
  const float distance = toTarget.magnitude();
  const float step = speed * Engine::Time::deltaTime();
  // Within one step of the target it lands exactly on it, so it cannot overshoot; otherwise a
  // distance of 5 with a step of 0.5 covers a tenth of the gap.
  moved->SetPosition(distance <= step || distance == 0.0f ? target : position + toTarget * (step / distance));
}

bool WayFollowLerp::Init(Engine::GameObject* object) {
  transform = object ? object->transform() : nullptr;
  if (transform) return true;
  Dispose();
  WarnMissing("Transform");
  return false;
}

void WayFollowLerp::UpdateFunction(Engine::Vector3 target, float speed) {
  Engine::Transform* moved = transform.get();
  if (!moved) return;
  const Engine::Vector3 position = moved->position();
  // Covers a share of the remaining gap, so it slows as it nears: speed 2 over 0.1 s closes 20%.
  // Without the clamp a long frame would overshoot.
  moved->SetPosition(position + (target - position) * std::clamp(speed * Engine::Time::deltaTime(), 0.0f, 1.0f));
}

bool WayFollowSimpleRigid::Init(Engine::GameObject* object) {
  transform = object ? object->transform() : nullptr;
  rigid = object ? SceneObjectExtensions::GetInterface<IWayFollowBody>(object) : nullptr;
  // rigid is a plain pointer that cannot tell when its object is gone, so the same object is also
  // held in a Ref that UpdateFunction tests before using it.
  rigidComponent = dynamic_cast<Engine::Component*>(rigid);
  if (transform && rigid) return true;
  Dispose();
  WarnMissing("Transform and a rigid body");
  return false;
}

void WayFollowSimpleRigid::UpdateFunction(Engine::Vector3 target, float speed) {
  Engine::Transform* moved = transform.get();
  if (!moved || !rigidComponent) return;
  const float deltaTime = Engine::Time::deltaTime();
  const Engine::Vector3 toTarget = target - moved->position();
  if (toTarget.magnitude() > 0.0f) {
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(toTarget);
    moved->SetRotation(Engine::Quaternion::Slerp(moved->rotation(), look, deltaTime * 5.0f));
  }
  // Only the yaw is kept, so the object stays upright and the move below is level: a target's
  // height is not followed.
  moved->SetRotation(Engine::Quaternion::Euler(0.0f, moved->eulerAngles().y, 0.0f));
  rigid->MovePosition(moved->position() + moved->forward() * (speed * deltaTime));
}

void WayFollowSimpleRigid::Dispose() {
  transform = nullptr;
  rigid = nullptr;
  rigidComponent = nullptr;
}

bool WayFollowSimpleNavMesh::Init(Engine::GameObject* object) {
  navAgent = object ? SceneObjectExtensions::GetInterface<IWayFollowNavAgent>(object) : nullptr;
  navComponent = dynamic_cast<Engine::Component*>(navAgent);
  if (navAgent) return true;
  Dispose();
  WarnMissing("navigation mesh agent");
  return false;
}

void WayFollowSimpleNavMesh::UpdateFunction(Engine::Vector3 target, float speed) {
  if (!navAgent || !navComponent) return;
  navAgent->SetSpeed(speed);
  // Set again in each step, so the agent follows a waypoint that moves.
  navAgent->SetDestination(target);
}

void WayFollowSimpleNavMesh::Dispose() {
  navAgent = nullptr;
  navComponent = nullptr;
}

void VantiryWayPointFollow::Reflect(Engine::Reflector& reflector) {
  reflector.Field("type", m_type);
  reflector.Field("fixedUpdate", m_fixedUpdate);
  reflector.Field("wayPointDefiner", m_wayPointDefiner);
  reflector.Field("speed", m_speed);
  reflector.Field("minGoalDistance", m_minGoalDistance);
}

void VantiryWayPointFollow::Awake() {
  const VantiryWayPointDefiner* definer = m_wayPointDefiner.get();
  if (!definer) return;
  m_currentPosition = definer->GetPathEnumerator(0);
  if (m_currentPosition->MoveNext()) {
    if (Engine::Transform* first = m_currentPosition->Current()) transform()->SetPosition(first->position());
    ChangeFollowType(m_type);
  }
}

void VantiryWayPointFollow::ChangeFollowType(FollowType type) {
  if (m_followType) m_followType->Dispose();
  switch (type) {
    case FollowType::MoveTowards: m_followType = std::make_unique<WayFollowMoveTowards>(); break;
    case FollowType::Lerp: m_followType = std::make_unique<WayFollowLerp>(); break;
    case FollowType::SimpleRigid: m_followType = std::make_unique<WayFollowSimpleRigid>(); break;
    case FollowType::SimpleNavMesh: m_followType = std::make_unique<WayFollowSimpleNavMesh>(); break;
  }
  // A failed Init leaves FollowStep idle instead of running a strategy with nothing to move.
  m_hasStrategyTarget = m_followType && m_followType->Init(gameObject());
}

void VantiryWayPointFollow::Update() {
  if (!m_fixedUpdate) FollowStep();
}

void VantiryWayPointFollow::FixedUpdate() {
  if (m_fixedUpdate) FollowStep();
}

void VantiryWayPointFollow::FollowStep() {
  if (!m_currentPosition || !m_followType || !m_hasStrategyTarget) return;
  const Engine::Transform* target = m_currentPosition->Current();
  if (!target) return;
  m_followType->UpdateFunction(target->position(), m_speed);
  // Measured after the move, so arrival advances the path in the same step. The comparison is
  // strict: with a minimum distance of 0 even exact arrival would not advance.
  if (Engine::Vector3::Distance(transform()->position(), target->position()) < m_minGoalDistance) {
    m_currentPosition->MoveNext();
  }
}

}  // namespace Vantiry
