/*
 * On activation, broadcasts a named message to a chosen object, unless dontSend is set or no
 * object is.
 */
#include "skills/AnimationEvent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Reflector.h"

void AnimationEvent::Reflect(Engine::Reflector& r) {
  r.Field("objectToActivate", objectToActivate);
  r.Field("method", method);
  r.Field("dontSend", dontSend);
}

void AnimationEvent::OnActivate() {
  if (dontSend || !objectToActivate) return;
  // An empty method falls back to "Activate"; having no receiver is accepted.
  objectToActivate->BroadcastMessage(method.empty() ? "Activate" : method, Engine::SendMessageOptions::DontRequireReceiver);
}
