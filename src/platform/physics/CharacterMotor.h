#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

namespace Engine {

// The least character motor: each frame it walks its object along `inputMoveDirection` (length
// 0 to 1, in world space) at up to `maxSpeed` units per second of game time.
class CharacterMotor : public Behaviour {
 public:
  void Reflect(Reflector& reflector) override;
  void Update() override;

  Vector3 inputMoveDirection;
  float maxSpeed = 6;
};

}  // namespace Engine
