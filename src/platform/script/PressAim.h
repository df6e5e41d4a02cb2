#pragma once

#include <optional>
#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"

namespace Engine {

// Where the "press" step touches a widget and what takes that touch: the middle of the first
// widget on or below the object, hit-tested as a finger's would be. The touch is the object's
// when it lands on the object or on something below it.
struct PressAim {
  Vector2 point;
  const GameObject* landing = nullptr;
  bool onTarget = false;
  // "lands on \"Other\"" or "lands on no widget"; empty when the touch is the object's.
  std::string Miss() const;
};

// None when the object has no widget to aim at.
std::optional<PressAim> AimPress(const GameObject& target);

}  // namespace Engine
