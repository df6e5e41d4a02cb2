/*
 * Places an object at a point of the screen or of a container widget, working in world coordinates
 * that match screen pixels. While enabled, the anchor is registered with UISystem, and Apply
 * recomputes the position from scratch, so it follows changes in screen size, container or
 * offsets. A run-once anchor stops after its first placement.
 */
#include "platform/ui/UIAnchor.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace Engine {
namespace {

// Fractions across the rectangle for each side, (0, 0) bottom-left.
Vector2 SideFraction(UIAnchor::Side side) {
  switch (side) {
    case UIAnchor::Side::BottomLeft: return {0, 0};
    case UIAnchor::Side::Left: return {0, 0.5f};
    case UIAnchor::Side::TopLeft: return {0, 1};
    case UIAnchor::Side::Top: return {0.5f, 1};
    case UIAnchor::Side::TopRight: return {1, 1};
    case UIAnchor::Side::Right: return {1, 0.5f};
    case UIAnchor::Side::BottomRight: return {1, 0};
    case UIAnchor::Side::Bottom: return {0.5f, 0};
    case UIAnchor::Side::Center: return {0.5f, 0.5f};
  }
  // Reached only by a value outside the enum, which is treated as the centre.
  return {0.5f, 0.5f};
}

}  // namespace

void UIAnchor::Reflect(Reflector& reflector) {
  reflector.Field("side", side);
  reflector.Field("relativeOffset", relativeOffset);
  reflector.Field("pixelOffset", pixelOffset);
  reflector.Field("runOnlyOnce", runOnlyOnce);
  reflector.Field("container", container);
}

void UIAnchor::OnEnable() { UISystem::Track(this); }
void UIAnchor::OnDisable() { UISystem::Untrack(this); }

void UIAnchor::Apply() {
  if (done()) return;
  // The whole screen is the default, and it also stands when the container is gone or has no
  // widget.
  Rect area(0, 0, static_cast<float>(UIRoot::screenSize().x), static_cast<float>(UIRoot::screenSize().y));
  if (GameObject* box = container.get()) {
    if (const auto* widget = box->GetComponent<UIWidget>()) {
      const auto corners = widget->worldCorners();
      // Corner 0 gives the origin and corner 2 the opposite corner, so the widget is treated as an
      // upright, unrotated rectangle.
      area = Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    }
  }
  const Vector2 fraction = SideFraction(side);
  // Virtual pixels become screen pixels through the scale of the GUI the object hangs in.
  const Transform* parent = transform()->parent();
  // An object without a parent uses its pixel offset unscaled.
  const float scale = parent != nullptr ? parent->lossyScale().y : 1.0f;
  // On an 800 pixel wide screen, side Right with a relative offset of -0.1, a pixel offset of -20
  // and a scale of 0.5 gives 800 * 0.9 - 10 = 710.
  const float x = area.x + area.width * (fraction.x + relativeOffset.x) + pixelOffset.x * scale;
  const float y = area.y + area.height * (fraction.y + relativeOffset.y) + pixelOffset.y * scale;
  const Vector3 current = transform()->position();
  // Depth is kept, so anchoring does not change the object's z position.
  transform()->SetPosition({x, y, current.z});
  // Nothing in this class clears the flag, so disabling and enabling a run-once anchor does not
  // place it again.
  applied_ = true;
}

}  // namespace Engine
