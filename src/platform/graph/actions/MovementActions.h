#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/graph/GraphAction.h"

namespace Engine {

class PathAgent;

// Walks the unit to an object (its "target" marker by default) through its path agent; sends
// `arrivedEvent` on arrival and `failedEvent` when no path exists or the unit has no agent.
class MoveToAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  ObjectParam target = ObjectParam::Variable("target");
  std::string arrivedEvent;
  std::string failedEvent;
  bool stopOnExit = true;

 private:
  void End(const std::string& event);
  Ref<PathAgent> agent_;
  Ref<GameObject> goal_;
};

// Follows an object that moves, re-planning every `replanInterval` seconds; sends
// `reachedEvent` once within `distance` of it (when distance is above 0) and `failedEvent`
// when the object is gone or unreachable. Never finishes on its own.
class ChaseAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  ObjectParam target;
  FloatParam distance{0.0f};
  FloatParam replanInterval{0.5f};
  std::string reachedEvent;
  std::string failedEvent;

 private:
  bool Request();
  void Fail();
  Ref<PathAgent> agent_;
  Ref<GameObject> goal_;
  bool reached_ = false;
};

// The rigid body's kinematic flag, on this object or another.
class SetIsKinematicAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;

  ObjectParam target;
  BoolParam isKinematic{true};
};

}  // namespace Engine
