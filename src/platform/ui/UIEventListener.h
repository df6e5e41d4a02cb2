#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIDelegate.h"

namespace Engine {

// Turns the touch notifications an object receives into delegates that code subscribes to.
class UIEventListener : public Behaviour {
 public:
  // The listener of the object, added when missing; the object's widget starts taking touches.
  static UIEventListener* Get(GameObject* object);

  void OnClick() { onClick(gameObject()); }
  void OnPress(bool pressed) { onPress(gameObject(), pressed); }
  void OnHover(bool hovered) { onHover(gameObject(), hovered); }
  void OnDragStart() { onDragStart(gameObject()); }
  void OnDrag(Vector2 delta) { onDrag(gameObject(), delta); }
  void OnDragEnd() { onDragEnd(gameObject()); }

  UIDelegate<GameObject*> onClick;
  UIDelegate<GameObject*, bool> onPress;
  UIDelegate<GameObject*, bool> onHover;
  UIDelegate<GameObject*> onDragStart;
  UIDelegate<GameObject*, Vector2> onDrag;
  UIDelegate<GameObject*> onDragEnd;
};

}  // namespace Engine
