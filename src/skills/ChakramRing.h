#pragma once

#include <array>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class RenderComponent;
class Transform;
}  // namespace Engine

// The Pill Bug's chakram, for the single-player throw and its networked twin: the ring in the
// hero's right hand, the flying ring under the skill object with its trail, and the four impact
// effects used in turn.
struct ChakramRing {
  static constexpr const char* kHandPath =
      "Graphics/PillbugPelvis/PillbugSpine1/PillbugSpine2/PillbugSpine3/PillbugRibcage/PillbugRCollarbone/"
      "PillbugRUpperarm/PillbugRForearm/PillbugRPalm/pill_rang";

  void FindRing(Engine::Transform* heroRoot, Engine::Transform* skillRoot);
  // One frame of the homing flight on the smoothed frame time; true once within two strides of
  // `goal`, the ring then left where it is.
  bool FlyTowards(Engine::Vector3 goal, float speed) const;
  // Impact effect `index` (of four, wrapping) where the ring is, at height 0.3; null when missing.
  Engine::Transform* PlaceHit(int index) const;

  Engine::Ref<Engine::RenderComponent> holdingChakram;
  Engine::Ref<Engine::Transform> chakram;
  Engine::Ref<Engine::RenderComponent> chakramRenderer;
  Engine::Ref<Engine::Transform> trail;
  std::array<Engine::Ref<Engine::Transform>, 4> chakramHit;
};
