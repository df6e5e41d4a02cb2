/*
 * Finds or adds the listener that turns an object's touch messages into delegates, so repeated
 * calls share one; a null object gives null.
 */
#include "platform/ui/UIEventListener.h"

#include "platform/ui/UIWidget.h"

namespace Engine {

UIEventListener* UIEventListener::Get(GameObject* object) {
  if (object == nullptr) return nullptr;
  auto* listener = object->GetComponent<UIEventListener>();
  if (listener == nullptr) listener = object->AddComponent<UIEventListener>();
  if (auto* widget = object->GetComponent<UIWidget>()) widget->raycastTarget = true;
  return listener;
}

}  // namespace Engine
