/*
 * Finds the middle of an object's widget and hit-tests it to learn which object would take a touch
 * there.
 */
#include "platform/script/PressAim.h"

#include "platform/engine/Transform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

std::string PressAim::Miss() const {
  if (onTarget) return {};
  return "lands on " + (landing != nullptr ? "\"" + landing->name() + "\"" : std::string("no widget"));
}

std::optional<PressAim> AimPress(const GameObject& target) {
  const UIWidget* widget = target.GetComponentInChildren<UIWidget>();
  if (widget == nullptr) return std::nullopt;
  PressAim aim;
  // The mean of the four corners is the middle even of a turned widget: (0,0), (0,2), (4,2) and
  // (4,0) sum to (8,4), giving (2,1).
  Vector3 sum;
  for (const Vector3& corner : widget->worldCorners()) sum += corner;
  aim.point = {sum.x / 4, sum.y / 4};
  aim.landing = UISystem::RaycastObject(aim.point);
  aim.onTarget = aim.landing == &target || (aim.landing != nullptr && aim.landing->transform()->IsChildOf(target.transform()));
  return aim;
}

}  // namespace Engine
