#pragma once

#include <string_view>

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class RenderComponent;
class Transform;
}  // namespace Engine

// The Pill Bug's burrow hole on its model ("Graphics/burrow_hole"), for the single-player Burrow
// and its networked twin: it opens with a clip, stays behind in the world while it fades, and goes
// back under the model at scale zero until its next clip grows it.
struct BurrowHole {
  // Finds the hole below the hero; its "burrow_in" plays at double speed.
  void FindHole(Engine::Transform* heroRoot);
  // Shown at its standard size, playing `clip`.
  void OpenHole(const char* clip) const;
  // Left where it opened while the hero moves on.
  void LeaveHoleBehind() const;
  void TintHole(float alpha, std::string_view property) const;
  // Back under the model at scale zero, fully tinted.
  void PutHoleBack(std::string_view property) const;

  Engine::Ref<Engine::Animation> hole;
  Engine::Ref<Engine::RenderComponent> holeRenderer;
  Engine::Ref<Engine::Transform> holeParent;
  Engine::Vector3 holeScale{1, 1, 1};
};
