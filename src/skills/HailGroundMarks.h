#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class Animation;
class RenderComponent;
class Transform;
}  // namespace Engine

// The Hail of Arrows' marks on the ground, found in its pentagram's copy (child "Effects"): the
// pentagram, its circle, the arrow targets under "targets", and the falling arrows, the first
// `arrows` children whose names hold "arrow_skill2". Empty without the copy.
struct HailGroundMarks {
  Engine::Ref<Engine::RenderComponent> pentagram, circle;
  std::vector<Engine::Ref<Engine::RenderComponent>> arrowTargets;
  std::vector<Engine::Ref<Engine::Animation>> arrowsFalling;

  static HailGroundMarks Find(Engine::Transform* pentagramAssets, std::size_t arrows);
};
