#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderCamera.h"
#include "platform/render/RenderFrame.h"

namespace Engine {

struct DynamicVertex {
  Vector3 position;
  Vector2 uv;
  uint8_t color[4];
};

// Lines, particles and GUI quads turned into triangles for one camera, appended to `vertices`
// (three per triangle, no index buffer). Each call returns the number of vertices it added.
class DynamicGeometry {
 public:
  static uint32_t AppendLine(const LineItem& line, const RenderCamera& camera,
                             std::vector<DynamicVertex>& vertices);
  static uint32_t AppendParticles(const ParticleItem& system, const RenderCamera& camera,
                                  std::vector<DynamicVertex>& vertices);
  static uint32_t AppendQuad(const QuadItem& quad, std::vector<DynamicVertex>& vertices);
};

}  // namespace Engine
