/*
 * Passes a behaviour's requests on to the engine's singletons, with `this` as the owner: World for
 * enabling and idling, InvokeScheduler for calls by name, RoutineRunner for routines. The
 * behaviour itself keeps no list of its pending calls or routines.
 */
#include "platform/engine/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InvokeScheduler.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/World.h"

namespace Engine {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) { World::instance().SetBehaviourEnabled(this, enabled); }

void Behaviour::Idle() { World::instance().SetBehaviourIdle(this, true); }
void Behaviour::Wake() { World::instance().SetBehaviourIdle(this, false); }

void Behaviour::Invoke(const std::string& method, float delaySeconds) {
  // A repeat interval of 0 stands for a single call.
  InvokeScheduler::instance().Schedule(this, method, delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds) {
  // Only a warning: the call is still scheduled, with the interval as given.
  if (repeatSeconds <= 0.0f) {
    Debug::LogWarning("InvokeRepeating " + method + " needs a repeat interval above 0; it is called once", name());
  }
  InvokeScheduler::instance().Schedule(this, method, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() { InvokeScheduler::instance().Cancel(this); }
void Behaviour::CancelInvoke(const std::string& method) { InvokeScheduler::instance().Cancel(this, method); }
bool Behaviour::IsInvoking() const { return InvokeScheduler::instance().IsScheduled(this); }
bool Behaviour::IsInvoking(const std::string& method) const {
  return InvokeScheduler::instance().IsScheduled(this, method);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // Tests the object's activity, not enabled(), so a disabled behaviour on an active object can
  // still start routines. The refused case returns a default Coroutine.
  if (!gameObject()->activeInHierarchy()) {
    Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!", name());
    return {};
  }
  return RoutineRunner::instance().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine coroutine) { RoutineRunner::instance().Stop(coroutine, this); }
void Behaviour::StopAllCoroutines() { RoutineRunner::instance().StopAll(this); }

}  // namespace Engine
