#pragma once

#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
 public:
  Shape worldShape() const override { return sphere(); }
  SphereShape sphere() const;
  void Reflect(Reflector& reflector) override;

  float radius = 0.5f;
};

}  // namespace Engine
