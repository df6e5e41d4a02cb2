#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/nav/PathPlanner.h"

namespace Engine {

class GameObject;
class PathGridComponent;

// A unit's navigation agent: plans paths on the scene's path grid (the "path manager" object's
// PathGridComponent) and hands them to a steering callback. A request to an object re-plans every
// `replanInterval` seconds of scaled time while the object moves. Answers go to the agent's own
// object by message, no receiver required:
//   "OnPathRequestSucceeded"        each time a path is planned and handed to the steering;
//   "OnNavigationRequestSucceeded"  once the steering reports arrival (the request then ends);
//   "OnNavigationRequestFailed"     when no path exists (the request then ends).
// Planning happens in the agent's next Update (and again every interval), never inside the request
// call, so a caller may mark its request outstanding after the call returns. A new request
// replaces the current one without an answer for it; switching the agent off drops it quietly.
//
// Without a steering callback the agent follows the path itself, moving its transform in the
// ground plane at `speed` each fixed step. A steering component of its own sets the callbacks and
// reports arrival with NotifyArrived() or the message "OnSteeringRequestSucceeded".
class PathAgent : public Behaviour {
 public:
  using SteerAlongPath = std::function<void(const std::vector<Vector3>& points)>;
  using StopSteering = std::function<void()>;

  // False (and nothing changes) when the target is null, the agent is not active and enabled, or
  // the loaded scenes have no path grid (warned once).
  bool MoveToGameObject(GameObject* target, float replanInterval);
  bool MoveToGameObject(GameObject* target) { return MoveToGameObject(target, replanInterval); }
  bool MoveToPosition(Vector3 point);
  // Ends the request without an answer and stops the steering.
  void Stop();

  // Empty functions bring back the built-in follower.
  void SetSteering(SteerAlongPath steerAlongPath, StopSteering stopSteering = {});
  // The steering reached the end of the path handed to it.
  void NotifyArrived();
  void OnSteeringRequestSucceeded() { NotifyArrived(); }
  // Looks up the scene's path grid again (the match sends this once the map scene is in).
  void FindPathManager();

  bool hasRequest() const { return mode_ != Mode::Idle; }
  bool isFollowing() const { return following_; }
  GameObject* target() const;
  Vector3 destination() const { return destination_; }
  // The re-plan interval of the current request.
  float requestInterval() const { return requestInterval_; }
  const std::vector<Vector3>& currentPath() const { return path_; }
  PathStatus lastStatus() const { return lastStatus_; }
  PathGridComponent* pathManager() const;

  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void Reflect(Reflector& reflector) override;

  // Built-in follower: ground speed in units per second, and the distance to the path's end at
  // which it has arrived.
  float speed = 3.5f;
  float arrivalDistance = 0.25f;
  // Used by MoveToGameObject(target) without an interval; 0 or less plans once.
  float replanInterval = 0.5f;

 private:
  enum class Mode { Idle, ToObject, ToPosition };

  bool EnsurePathManager();
  void Begin(Mode mode);
  void PlanNow();
  void Finish(bool succeeded);
  void EndRequest();
  void FollowPath(float deltaSeconds);

  Mode mode_ = Mode::Idle;
  Ref<GameObject> target_;
  Ref<PathGridComponent> pathManager_;
  Vector3 destination_;
  Vector3 plannedGoal_;
  float requestInterval_ = 0.0f;
  float sinceReplan_ = 0.0f;
  bool planPending_ = false;
  bool following_ = false;
  bool warnedNoManager_ = false;
  std::vector<Vector3> path_;
  size_t nextPoint_ = 0;
  PathStatus lastStatus_ = PathStatus::Succeeded;
  SteerAlongPath steerAlongPath_;
  StopSteering stopSteering_;
};

}  // namespace Engine
