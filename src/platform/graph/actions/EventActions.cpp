/*
 * Reads and runs three graph actions: sending an event, writing a log line and waiting. Read fills
 * the fields and reports bad input through the reader; OnEnter then does the work, and only the
 * wait carries on into OnUpdate. Where an action sends an event, it calls Finish first.
 */
#include "platform/graph/actions/EventActions.h"

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/graph/BehaviourGraph.h"

namespace Engine {

void SendEventAction::Read(ActionReader& r) {
  r.Event("event", event, true);
  r.Object("target", target);
  toOtherObject = target.source != ObjectParam::Source::Owner;
  r.Text("fsmName", fsmName);
  // A graph name alone also takes the receiver path, since the direct path knows only this graph
  // and would ignore the name.
  if (!fsmName.empty()) toOtherObject = true;
  r.Param("delay", delay);
}

void SendEventAction::OnEnter() {
  Finish();
  const float seconds = Get(delay);
  if (!toOtherObject) {
    graph().SendEventDelayed(event, seconds);
    return;
  }
  GameObject* receiver = Get(target);
  if (!receiver) {
    Debug::LogWarning("SendEvent " + event + ": the target object is empty", owner()->name());
    return;
  }
  for (BehaviourGraph* other : BehaviourGraph::GraphsOf(receiver, fsmName)) other->SendEventDelayed(event, seconds);
}

void LogAction::Read(ActionReader& r) {
  r.Param("text", text, true);
  r.Text("level", level);
  if (level != "log" && level != "warning" && level != "error") r.Fail("level", "expected log, warning or error");
}

void LogAction::OnEnter() {
  const std::string line = Get(text);
  const std::string& context = owner()->name();
  if (level == "error") {
    Debug::LogError(line, context);
  } else if (level == "warning") {
    Debug::LogWarning(line, context);
  } else {
    Debug::Log(line, context);
  }
  Finish();
}

void WaitAction::Read(ActionReader& r) {
  r.Param("seconds", seconds, true);
  // An empty name is allowed here: the wait then only finishes.
  std::string named = finishEvent;
  // Starts from the default, so a file without the field keeps it.
  r.Text("finishEvent", named);
  if (!named.empty() && !r.graph().HasEvent(named)) r.Fail("finishEvent", "unknown event \"" + named + "\"");
  finishEvent = named;
  r.Flag("realTime", realTime);
}

void WaitAction::OnEnter() {
  elapsed_ = 0.0f;
  duration_ = Get(seconds);
  // A wait of zero or less ends on entry, without an update.
  if (duration_ <= 0.0f) Done();
}

void WaitAction::OnUpdate() {
  // With frames of 0.25 s a wait of 0.6 s ends on the third update, at 0.75.
  elapsed_ += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (elapsed_ >= duration_) Done();
}

void WaitAction::Done() {
  Finish();
  if (!finishEvent.empty()) SendEvent(finishEvent);
}

}  // namespace Engine
