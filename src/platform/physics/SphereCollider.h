/*
 * A collider shaped as one sphere, built on demand from the inherited center and its own radius.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
 public:
  Shape worldShape() const override { return sphere(); }
  SphereShape sphere() const;
  // Local values, before the transform; the places a sphere does not use are zero.
  ShapeInputs shapeInputs() const override { return {center.x, center.y, center.z, radius, 0, 0}; }
  void Reflect(Reflector& reflector) override;

  float radius = 0.5f;
};

}  // namespace Engine
