/*
 * Carries a navigation request from call to answer. The Move methods only record a goal and mark a
 * plan as pending; the next Update asks the path grid for the path. That path goes to the steering
 * callback, or FixedUpdate walks it when there is none, and arrival or failure ends the request
 * through Finish. The mode and the pending and following flags hold the state between these steps,
 * and EndRequest resets them together.
 */
#include "platform/nav/PathAgent.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathGridComponent.h"

namespace Engine {

namespace {

// A target that moved less than this since the last plan keeps its path.
constexpr float kReplanMoveSquared = 1e-4f;

// Height is left out, so a waypoint above or below the unit can still be reached.
float GroundDistance(Vector3 a, Vector3 b) {
  const float dx = b.x - a.x;
  const float dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

bool PathAgent::MoveToGameObject(GameObject* target, float interval) {
  // The grid lookup comes last, so a null target or inactive agent does not use up the one-time
  // warning.
  if (!target || !isActiveAndEnabled() || !EnsurePathManager()) return false;
  target_ = target;
  destination_ = target->transform()->position();
  requestInterval_ = interval;
  Begin(Mode::ToObject);
  return true;
}

bool PathAgent::MoveToPosition(Vector3 point) {
  if (!isActiveAndEnabled() || !EnsurePathManager()) return false;
  target_ = nullptr;
  destination_ = point;
  requestInterval_ = 0.0f;
  Begin(Mode::ToPosition);
  return true;
}

void PathAgent::Stop() {
  // Ending the request first means that a steering callback reporting arrival while it stops finds
  // the agent idle and sends no answer.
  EndRequest();
  if (stopSteering_) stopSteering_();
}

void PathAgent::SetSteering(SteerAlongPath steerAlongPath, StopSteering stopSteering) {
  steerAlongPath_ = std::move(steerAlongPath);
  stopSteering_ = std::move(stopSteering);
  following_ = false;
}

void PathAgent::NotifyArrived() {
  if (mode_ != Mode::Idle) Finish(true);
}

void PathAgent::FindPathManager() {
  pathManager_ = PathGridComponent::FindInScene();
  // Allows one more warning if this lookup finds no grid either.
  warnedNoManager_ = false;
}

GameObject* PathAgent::target() const { return target_.get(); }

PathGridComponent* PathAgent::pathManager() const { return pathManager_.get(); }

bool PathAgent::EnsurePathManager() {
  if (!pathManager_) pathManager_ = PathGridComponent::FindInScene();
  if (!pathManager_ && !warnedNoManager_) {
    Debug::LogWarning("No path grid in the loaded scenes; path requests are refused", name());
    warnedNoManager_ = true;
  }
  return bool(pathManager_);
}

void PathAgent::Begin(Mode mode) {
  mode_ = mode;
  planPending_ = true;
  sinceReplan_ = 0.0f;
}

void PathAgent::Update() {
  if (mode_ != Mode::ToObject) {
    if (planPending_) PlanNow();
    return;
  }
  const GameObject* target = target_.get();
  if (!target) {
    Finish(false);  // the target was destroyed on the way
    return;
  }
  destination_ = target->transform()->position();
  if (!planPending_ && requestInterval_ > 0.0f) {
    sinceReplan_ += Time::deltaTime();
    if (sinceReplan_ >= requestInterval_) {
      // The timer restarts even if no plan follows, so movement is judged once per interval. It is
      // measured from the goal last planned for, so slow drift adds up until it counts. The limit
      // is a squared length: 1e-4 stands for a move of 0.01 units.
      sinceReplan_ = 0.0f;
      planPending_ = (destination_ - plannedGoal_).sqrMagnitude() > kReplanMoveSquared;
    }
  }
  if (planPending_) PlanNow();
}

void PathAgent::PlanNow() {
  planPending_ = false;
  PathGridComponent* manager = pathManager_.get();
  if (!manager) {
    Finish(false);
    return;
  }
  const PathResult result = manager->Plan(transform()->position(), destination_);
  lastStatus_ = result.status;
  plannedGoal_ = destination_;
  if (!result.succeeded()) {
    // A failed re-plan must also halt steering that is still on an earlier path.
    if (stopSteering_) stopSteering_();
    Finish(false);
    return;
  }
  path_ = result.path.points();
  nextPoint_ = 0;
  // The callback may report arrival at once. Checking the mode after it keeps the path message
  // from following the final answer.
  if (steerAlongPath_) {
    steerAlongPath_(path_);
    if (mode_ == Mode::Idle) return;  // the steering ended the request
  } else {
    following_ = true;
  }
  SendMessage("OnPathRequestSucceeded", {}, SendMessageOptions::DontRequireReceiver);
}

void PathAgent::Finish(bool succeeded) {
  // Ends the old request before sending, so a receiver that starts a new one from the message does
  // not have it wiped.
  EndRequest();
  SendMessage(succeeded ? "OnNavigationRequestSucceeded" : "OnNavigationRequestFailed", {},
              SendMessageOptions::DontRequireReceiver);
}

void PathAgent::EndRequest() {
  mode_ = Mode::Idle;
  target_ = nullptr;
  planPending_ = false;
  following_ = false;
}

void PathAgent::FixedUpdate() {
  if (following_ && !steerAlongPath_) FollowPath(Time::fixedDeltaTime());
}

void PathAgent::FollowPath(float deltaSeconds) {
  Transform* t = transform();
  Vector3 position = t->position();
  float budget = speed * deltaSeconds;
  // One step can pass several waypoints: with a budget of 1, a point 0.4 away and the next 2
  // beyond it, the agent reaches the first and goes 0.6 towards the second.
  while (nextPoint_ < path_.size() && budget > 0.0f) {
    const Vector3 point = path_[nextPoint_];
    const float length = GroundDistance(position, point);
    if (length <= budget) {
      position.x = point.x;
      position.z = point.z;
      budget -= length;
      ++nextPoint_;
    } else {
      // Here length is greater than a positive budget, so the division is by a non-zero value and
      // the step stays below 1.
      const float step = budget / length;
      position.x += (point.x - position.x) * step;
      position.z += (point.z - position.z) * step;
      budget = 0.0f;
    }
  }
  t->SetPosition(position);
  // An empty path counts as arrived, and testing for it first keeps back() from being called on an
  // empty vector.
  if (path_.empty() || GroundDistance(position, path_.back()) <= arrivalDistance) {
    following_ = false;
    NotifyArrived();
  }
}

void PathAgent::OnDisable() { EndRequest(); }

void PathAgent::Reflect(Reflector& reflector) {
  reflector.Field("speed", speed);
  reflector.Field("arrivalDistance", arrivalDistance);
  reflector.Field("replanInterval", replanInterval);
}

}  // namespace Engine
