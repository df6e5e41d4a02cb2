/*
 * Calls a method by name on the target object, either as a message to the whole object or, when a
 * component is named, on that component alone. Read checks the component type, while the object,
 * the component on it and the method are looked up at each call, where a failure is logged and the
 * graph goes on.
 */
#include "platform/graph/actions/CallMethodAction.h"

#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Engine {

void CallMethodAction::Read(ActionReader& r) {
  r.Object("target", target);
  r.Text("component", component);
  r.Text("method", method, true);
  r.Any("argument", argument);
  r.Flag("requireReceiver", requireReceiver);
  r.Flag("everyFrame", everyFrame);
  if (!component.empty() && !ComponentRegistry::instance().Find(component)) {
    r.Fail("component", "unknown component type \"" + component + "\"");
  }
}

void CallMethodAction::OnEnter() {
  Call();
  if (!everyFrame) Finish();
}

void CallMethodAction::Call() const {
  GameObject* object = Get(target);
  if (!object) {
    Debug::LogWarning("CallMethod " + method + ": the target object is empty", owner()->name());
    return;
  }
  // An argument counts as empty only when none was given, so a literal false or 0 is still passed.
  const MessageArg arg = argument.empty() ? MessageArg() : ToMessageArg(Get(argument));
  if (component.empty()) {
    object->SendMessage(method, arg,
                        requireReceiver ? SendMessageOptions::RequireReceiver : SendMessageOptions::DontRequireReceiver);
    return;
  }
  Component* receiver = object->GetComponent(component);
  if (!receiver) {
    Debug::LogError("CallMethod " + method + ": " + object->name() + " has no " + component, owner()->name());
  } else if (ComponentRegistry::Call(*receiver, method, arg) == CallResult::NoSuchMethod) {
    Debug::LogError("CallMethod: " + component + " has no method " + method, owner()->name());
  }
}

}  // namespace Engine
