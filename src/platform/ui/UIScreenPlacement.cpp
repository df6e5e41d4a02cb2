/*
 * Places an object in world coordinates that match screen pixels, with each axis following its own
 * rule. It runs once at Start, so a later change of the screen or of the other object needs
 * another PositionOnScreen call.
 */
#include "platform/ui/UIScreenPlacement.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIRoot.h"

namespace Engine {

void UIScreenPlacement::Reflect(Reflector& reflector) {
  reflector.Field("screenPos", screenPos);
  reflector.Field("horizontal", horizontal);
  reflector.Field("vertical", vertical);
  reflector.Field("relativeObject", relativeObject);
  reflector.Field("ignoreZ", ignoreZ);
}

void UIScreenPlacement::PositionOnScreen() {
  const Vector2Int screen = UIRoot::screenSize();
  // Starts from the current position so that a None axis, and z under ignoreZ, keep their value.
  Vector3 position = transform()->position();
  const GameObject* other = relativeObject.get();
  // With no relativeObject the Object modes measure from the world origin.
  const Vector3 otherPosition = other != nullptr ? other->transform()->position() : Vector3{};
  switch (horizontal) {
    case Horizontal::ScreenLeft: position.x = screenPos.x; break;
    case Horizontal::Center: position.x = screen.x * 0.5f + screenPos.x; break;
    // The offset is added, so a negative x goes inward: -10 on a 1280 wide screen gives 1270.
    case Horizontal::ScreenRight: position.x = screen.x + screenPos.x; break;
    case Horizontal::Object: position.x = otherPosition.x + screenPos.x; break;
    case Horizontal::None: break;
  }
  switch (vertical) {
    case Vertical::ScreenTop: position.y = screen.y + screenPos.y; break;
    case Vertical::Center: position.y = screen.y * 0.5f + screenPos.y; break;
    case Vertical::ScreenBottom: position.y = screenPos.y; break;
    case Vertical::Object: position.y = otherPosition.y + screenPos.y; break;
    case Vertical::None: break;
  }
  if (!ignoreZ) position.z = screenPos.z;
  transform()->SetPosition(position);
}

}  // namespace Engine
