#pragma once

#include "platform/engine/Transform.h"

// The older sprite toolkit hides an element by moving it far back, keeping x and y, and shows it
// by bringing it to its shown depth; the lobby screens, the networked store and the end banner
// show and hide their parts this way.
namespace OlderDepth {

constexpr float kHidden = -2000;

inline void At(Engine::Transform* element, float depth) {
  if (!element) return;
  Engine::Vector3 local = element->localPosition();
  local.z = depth;
  element->SetLocalPosition(local);
}

inline void Hide(Engine::Transform* element) { At(element, kHidden); }

inline bool Hidden(const Engine::Transform* element) { return element && element->localPosition().z == kHidden; }

}  // namespace OlderDepth
