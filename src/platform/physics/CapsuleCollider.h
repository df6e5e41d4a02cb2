#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

// `direction` is the object's axis the capsule lies along: 0 = x, 1 = y, 2 = z. `height` is the
// full length, caps included.
class CapsuleCollider final : public Collider {
 public:
  Shape worldShape() const override { return capsule(); }
  CapsuleShape capsule() const;
  void Reflect(Reflector& reflector) override;

  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
};

}  // namespace Engine
