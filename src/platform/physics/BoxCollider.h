/*
 * A box collider that gives its shape both as the general Shape and as a BoxShape.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
 public:
  Shape worldShape() const override { return box(); }
  BoxShape box() const;
  // Must hold each field of this class that box() reads, or a change to it would look like an
  // unchanged shape.
  ShapeInputs shapeInputs() const override { return {center.x, center.y, center.z, size.x, size.y, size.z}; }
  void Reflect(Reflector& reflector) override;

  Vector3 size = Vector3::one();
};

}  // namespace Engine
