#pragma once

#include <bit>

#include "platform/physics/Collider.h"

namespace Engine {

// `direction` is the object's axis the capsule lies along: 0 = x, 1 = y, 2 = z. `height` is the
// full length, caps included.
class CapsuleCollider final : public Collider {
 public:
  Shape worldShape() const override { return capsule(); }
  CapsuleShape capsule() const;
  ShapeInputs shapeInputs() const override {
    return {center.x, center.y, center.z, radius, height, std::bit_cast<float>(direction)};
  }
  void Reflect(Reflector& reflector) override;

  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
};

}  // namespace Engine
