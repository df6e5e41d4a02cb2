/*
 * Drives a path agent from graph actions, and sets a rigid body's kinematic flag. OnEnter looks up
 * the agent and resolves the target once, and the later steps use those stored references.
 * OnUpdate then polls the agent: a move ends when its request ends, while a chase asks for a new
 * path and ends only on failure. OnExit can stop a request that is still running.
 */
#include "platform/graph/actions/MovementActions.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathAgent.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

void MoveToAction::Read(ActionReader& r) {
  r.Object("target", target);
  r.Event("arrivedEvent", arrivedEvent);
  r.Event("failedEvent", failedEvent);
  r.Flag("stopOnExit", stopOnExit);
}

void MoveToAction::OnEnter() {
  agent_ = owner()->GetComponent<PathAgent>();
  goal_ = Get(target);
  if (!agent_) {
    Debug::LogWarning("MoveTo: the object has no path agent", owner()->name());
  } else if (goal_ && agent_->MoveToGameObject(goal_.get())) {
    // Request accepted, so OnUpdate watches it from here; the other paths fall through to the
    // failure below.
    return;
  }
  End(failedEvent);
}

// The agent ends its request on arrival or on failure; which one is in its last plan status.
void MoveToAction::OnUpdate() {
  if (!agent_) return End(failedEvent);
  if (agent_->hasRequest()) return;
  End(agent_->lastStatus() == PathStatus::Succeeded ? arrivedEvent : failedEvent);
}

void MoveToAction::OnExit() {
  // Stops only this action's own request: not after End, and not when the agent is by now heading
  // for another object.
  if (stopOnExit && !finished() && agent_ && agent_->hasRequest() && agent_->target() == goal_.get()) agent_->Stop();
}

void MoveToAction::End(const std::string& event) {
  Finish();
  if (!event.empty()) SendEvent(event);
}

void ChaseAction::Read(ActionReader& r) {
  r.Object("target", target, true);
  r.Param("distance", distance);
  r.Param("replanInterval", replanInterval);
  r.Event("reachedEvent", reachedEvent);
  r.Event("failedEvent", failedEvent);
}

bool ChaseAction::Request() {
  return agent_ && goal_ && agent_->MoveToGameObject(goal_.get(), Get(replanInterval));
}

void ChaseAction::Fail() {
  Finish();
  if (!failedEvent.empty()) SendEvent(failedEvent);
}

void ChaseAction::OnEnter() {
  reached_ = false;
  agent_ = owner()->GetComponent<PathAgent>();
  goal_ = Get(target);
  if (!agent_) Debug::LogWarning("Chase: the object has no path agent", owner()->name());
  if (!Request()) Fail();
}

void ChaseAction::OnUpdate() {
  if (!agent_ || !goal_) return Fail();
  const float reach = Get(distance);
  const float gap = Vector3::Distance(owner()->transform()->position(), goal_->transform()->position());
  // A distance of 0 turns this test off. With distance 2, gaps of 3, 1.5, 1, 2.5 and 1.8 send
  // reachedEvent at 1.5 and again at 1.8, because leaving the range clears reached_.
  if (reach > 0.0f && gap <= reach) {
    if (!reached_ && !reachedEvent.empty()) SendEvent(reachedEvent);
    reached_ = true;
    return;
  }
  reached_ = false;
  // Arriving at a moving object is no end of a chase: ask again.
  if (!agent_->hasRequest()) {
    if (agent_->lastStatus() != PathStatus::Succeeded) return Fail();
    if (!Request()) Fail();
  }
}

void ChaseAction::OnExit() {
  // Being within reach does not stop the agent; leaving the action does.
  if (agent_ && agent_->hasRequest()) agent_->Stop();
}

void SetIsKinematicAction::Read(ActionReader& r) {
  r.Object("target", target);
  r.Param("isKinematic", isKinematic, true);
}

void SetIsKinematicAction::OnEnter() {
  Finish();
  GameObject* object = Get(target);
  Rigidbody* body = object ? object->GetComponent<Rigidbody>() : nullptr;
  if (!body) {
    Debug::LogWarning("SetIsKinematic: no rigid body", owner()->name());
    return;
  }
  body->isKinematic = Get(isKinematic);
}

}  // namespace Engine
