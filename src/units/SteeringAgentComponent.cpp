/*
 * The path agent hands its points to SteerAlongPath through callbacks set in Awake, and each
 * physics step then moves the body toward a point a little ahead on that path. StartMe caches the
 * renderer, attributes and graph that the movement and turning tests rely on, so it has to run
 * before a unit can count as awakened here. Turning is split: FixedUpdate turns other units and
 * any whose model is out of view, while Update turns the visible player hero by its velocity.
 * Update also moves the camera target outside multiplayer.
 */
#include "units/SteeringAgentComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

namespace {

constexpr float kCameraTargetHeight = 0.84f;
constexpr float kCameraFollowRate = 2.5f;
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kSameSpotSquared = 1e-10f;
constexpr float kNoDirection = 0.00001f;

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0, v.z}; }

float GroundDistance(Engine::Vector3 a, Engine::Vector3 b) { return Flat(b - a).magnitude(); }

// The drawn body of the unit: its last enabled skinned model, else its last enabled plain model
// part that is neither a marker nor on the minimap.
Engine::RenderComponent* FindModelRenderer(Engine::GameObject& unit) {
  Engine::RenderComponent* found = nullptr;
  for (auto* renderer : unit.GetComponentsInChildren<Engine::SkinnedMeshRenderer>()) {
    // No break here: a later enabled model replaces an earlier one.
    if (renderer->enabled()) found = renderer;
  }
  if (found) return found;
  const Engine::GameObject* model = nullptr;
  if (const auto* attributes = unit.GetComponent<AttributesController>()) model = attributes->characterModel.get();
  // Without a characterModel the whole unit is searched.
  for (auto* renderer : (model ? *model : unit).GetComponentsInChildren<Engine::MeshRenderer>()) {
    const std::string& name = renderer->gameObject()->name();
    if (!renderer->enabled() || name == "shadow" || name == "selection" || name.find("minimap") != std::string::npos) {
      continue;
    }
    found = renderer;
  }
  return found;
}

}  // namespace

void SteeringAgentComponent::Reflect(Engine::Reflector& r) {
  r.Field("m_arrivalDistance", m_arrivalDistance);
  r.Field("m_maxSpeed", m_maxSpeed);
  r.Field("m_lookAheadDistance", m_lookAheadDistance);
  r.Field("m_slowingDistance", m_slowingDistance);
  r.Field("m_accelerationRate", m_accelerationRate);
  r.Field("m_gravitationalAccelerationRate", m_gravitationalAccelerationRate);
  r.Field("m_debugShowPath", m_debugShowPath);
  r.Field("m_debugShowVelocity", m_debugShowVelocity);
  r.Field("m_rotationSpeed", m_rotationSpeed);
  r.Field("m_rotationLeerpSpeed", m_rotationLeerpSpeed);
  r.Field("m_lookAtEveryXFrames", m_lookAtEveryXFrames);
  r.Field("isMultiPlayer", isMultiPlayer);
}

void SteeringAgentComponent::Awake() {
  m_rigidbody = GetComponent<Engine::Rigidbody>();
  m_transform = transform();
  agent_ = GetComponent<Engine::PathAgent>();
  if (Engine::PathAgent* agent = agent_.get()) {
    // The callbacks capture this object, which is why OnDestroy has to replace them with empty
    // ones.
    agent->SetSteering([this](const std::vector<Engine::Vector3>& points) { SteerAlongPath(points); },
                       [this] { StopSteering(); });
  }
}

void SteeringAgentComponent::OnDestroy() {
  if (Engine::PathAgent* agent = agent_.get()) agent->SetSteering({}, {});
}

void SteeringAgentComponent::StartMe() {
  StopSteering();
  m_transform = transform();
  // Looked up once, so a model swapped in later is not noticed until StartMe runs again.
  m_renderer = FindModelRenderer(*gameObject());
  m_attributesController = GetComponent<AttributesController>();
  m_unitGraph = m_attributesController ? m_attributesController->behavior() : nullptr;
}

void SteeringAgentComponent::SteerAlongPath(const std::vector<Engine::Vector3>& points) {
  // Clearing the arrival mark lets FixedUpdate move again after an earlier path was finished. An
  // empty point list leaves the unit without a path.
  m_bArrived = false;
  m_path = Engine::PolylinePath(points);
  m_hasPath = !m_path.empty();
}

// A unit told to stop stands: the body keeps no ground speed from the path it was following.
void SteeringAgentComponent::StopSteering() {
  m_bArrived = false;
  m_path = Engine::PolylinePath();
  m_hasPath = false;
  Engine::Rigidbody* body = m_rigidbody.get();
  // Vertical speed is kept so that a falling body goes on falling.
  if (body && !body->isKinematic) body->velocity = {0, body->velocity.y, 0};
}

float SteeringAgentComponent::SpeedLimit(float distanceToEnd) const {
  const float limit = m_slowingDistance > 0 ? m_maxSpeed * distanceToEnd / m_slowingDistance : m_maxSpeed;
  // With a maximum of 2 and a slowing distance of 1, a unit 0.5 from the end may go 1; at 0.1 the
  // limit of 0.2 is raised to 0.5, so it does not crawl the last stretch. The maximum must not be
  // negative, or the clamp bounds would be reversed.
  return std::clamp(limit, 0.25f * m_maxSpeed, m_maxSpeed);
}

Engine::Vector3 SteeringAgentComponent::ComputeArrivalVelocity(Engine::Vector3 seek, Engine::Vector3 end,
                                                               Engine::Vector3 position,
                                                               Engine::Vector3 currentVelocity) const {
  const float limit = SpeedLimit(Engine::Vector3::Distance(position, end));
  const Engine::Vector3 toSeek = Flat(seek - position);
  const Engine::Vector3 direction = toSeek.magnitude() < kNoDirection ? Engine::Vector3::zero() : toSeek.normalized();
  const float mass = m_rigidbody ? m_rigidbody->mass : 1.0f;
  const Engine::Vector3 acceleration =
      direction * m_accelerationRate - Engine::Vector3::up() * (m_gravitationalAccelerationRate * mass);
  // At the default rate of 25 and a 0.02 s step the speed grows by 0.5 a step, so a unit at rest
  // reaches 2 in four steps. The limit applies to the whole vector, vertical part included.
  return Engine::Vector3::ClampMagnitude(currentVelocity + acceleration * Engine::Time::fixedDeltaTime(), limit);
}

bool SteeringAgentComponent::Awakened() const { return m_attributesController && m_attributesController->bAwakened; }

bool SteeringAgentComponent::ModelVisible() const {
  Engine::RenderComponent* renderer = m_renderer.get();
  return renderer && renderer->isVisible();
}


void SteeringAgentComponent::FixedUpdate() {
  Engine::Rigidbody* body = m_rigidbody.get();
  const bool dynamic = body && !body->isKinematic;
  // An arrived unit is held still on every step until SteerAlongPath or StopSteering clears the
  // mark; m_hasPath stays true meanwhile.
  if (m_bArrived) {
    if (dynamic) body->velocity = Engine::Vector3::zero();
    return;
  }
  if (!m_hasPath) return;
  const Engine::BehaviourGraph* graph = m_unitGraph.get();
  // An awakened unit needs a running graph and no stun to be steered. This return leaves the
  // body's velocity as it is; a unit not yet awakened skips the test.
  if (Awakened() && (!graph || !graph->activeState() || stunState_.HasActive(*graph))) return;
  const Engine::Vector3 position = transform()->position();
  const float along = m_path.GetDistanceAlongPath(position);
  // Aiming ahead of the unit's own place on the path pulls it forward and rounds off corners.
  const Engine::Vector3 seek = m_path.GetPointAtDistance(along + m_lookAheadDistance);
  const Engine::Vector3 end = m_path.endPoint();
  Engine::Vector3 velocity;
  if (GroundDistance(position, end) > m_arrivalDistance) {
    velocity = ComputeArrivalVelocity(seek, end, position, dynamic ? body->velocity : Engine::Vector3::zero());
  } else if (!graph || !attackState_.HasActive(*graph)) {
    m_bArrived = true;
  }
  if (dynamic) body->velocity = velocity;
  Turn(seek, Engine::Time::fixedDeltaTime());
  // Sent last, because a receiver may start a new path, which changes the state used above. It
  // goes out once per path, as the next step returns at the arrival test.
  if (m_bArrived) {
    SendMessageUpwards("OnSteeringRequestSucceeded", {}, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

void SteeringAgentComponent::Turn(Engine::Vector3 seek, float step) {
  Engine::Transform* self = transform();
  if (!ModelVisible()) {
    // With the default of 4, four steps are skipped and the fifth snaps the unit straight to its
    // heading; no smooth turn is needed out of view.
    if (m_framesCount < m_lookAtEveryXFrames) {
      ++m_framesCount;
      return;
    }
    m_framesCount = 0;
    const Engine::Vector3 toward = Flat(Engine::Vector3(seek.x, 0, seek.z) - self->position());
    if (toward.magnitude() >= kNoDirection) self->SetForward(toward.normalized());
    return;
  }
  const Engine::BehaviourGraph* graph = m_unitGraph.get();
  // The player's hero is left to TurnPlayerHero, so the two do not both set its rotation.
  if (!m_attributesController || m_attributesController->isPlayer || !Awakened() || !graph ||
      stunState_.HasActive(*graph) || !movingStates_.HasActive(*graph)) {
    return;
  }
  const Engine::Vector3 toward = Flat(seek - self->position());
  if (toward.magnitude() < kNoDirection) return;
  const Engine::Vector3 forward = Flat(self->forward()).normalized();
  const float angle = Engine::Vector3::SignedAngle(forward, toward, Engine::Vector3::up());
  // The factor turns radians into degrees: 5 radians a second over a 0.02 s step allows about 5.7
  // degrees.
  const float maxDegrees = m_rotationSpeed * step * 57.29578f;
  const Engine::Vector3 turned =
      Engine::Quaternion::AngleAxis(std::clamp(angle, -maxDegrees, maxDegrees), Engine::Vector3::up()) * forward;
  // Only part of that turn is taken: 21 * 0.02 gives a fraction of 0.42, so a wide turn advances
  // about 2.4 degrees a step.
  const Engine::Vector3 facing = Engine::Vector3::Lerp(forward, turned, std::min(1.0f, m_rotationLeerpSpeed * step));
  if (facing.magnitude() >= kNoDirection) self->SetForward(facing.normalized());
}

void SteeringAgentComponent::Update() {
  if (!m_renderer || !m_renderer->enabled()) return;
  if (!isMultiPlayer && Awakened()) {
    const Engine::BehaviourGraph* graph = m_unitGraph.get();
    // Also skips TurnPlayerHero, so a unit without a running graph state is not turned either.
    if (!graph || !graph->activeState()) return;
    FollowWithCamera();
  }
  TurnPlayerHero(Engine::Time::deltaTime());
}

void SteeringAgentComponent::FollowWithCamera() {
  // The camera follows a hero: a minion, most units, is never asked about.
  AttributesController* unit = m_attributesController.get();
  if (!unit || !unit->isHero() || UnitServices::playerControl().cameraUnit() != unit) return;
  Engine::Transform* target = unit->cameraTarget.get();
  if (!target) return;
  // Detached so that the target eases after the hero instead of moving rigidly with it.
  target->SetParent(nullptr);
  const Engine::Vector3 here = transform()->position();
  if (unit->onMortoLayer() || (target->position() - here).sqrMagnitude() < kSameSpotSquared) return;
  // Joystick input puts the target on the hero at once. Otherwise a 0.02 s frame closes 5% of the
  // gap, and the cap at 1 prevents overshoot on long frames.
  const float fraction = UnitServices::playerControl().joystickInput()
                             ? 1.0f
                             : std::min(1.0f, kCameraFollowRate * Engine::Time::deltaTime());
  target->SetPosition(Engine::Vector3::Lerp(target->position(), here + Engine::Vector3(0, kCameraTargetHeight, 0), fraction));
}

void SteeringAgentComponent::TurnPlayerHero(float frameTime) {
  // Every unit but the player's hero stops at the first test.
  const AttributesController* unit = m_attributesController.get();
  if (!unit || !unit->isPlayer) return;
  Engine::Rigidbody* body = m_rigidbody.get();
  const Engine::BehaviourGraph* graph = m_unitGraph.get();
  if (!ModelVisible() || !Awakened() || !body || body->isKinematic || !graph || stunState_.HasActive(*graph) ||
      !movingStates_.HasActive(*graph)) {
    return;
  }
  const Engine::Vector3 velocity = Flat(body->velocity);
  const float speed = velocity.magnitude();
  // A body at rest gives no direction to look along, so it keeps its facing.
  if (speed <= 0) return;
  const Engine::Quaternion facing = Engine::Quaternion::LookRotation(velocity.normalized());
  // The fraction grows with speed: at speed 2 and a 1/60 s frame it is 2 * 21 / 60 = 0.7, so a
  // slow hero turns more gently.
  body->MoveRotation(Engine::Quaternion::Slerp(body->rotation(), facing, std::min(1.0f, speed * m_rotationLeerpSpeed * frameTime)));
}
