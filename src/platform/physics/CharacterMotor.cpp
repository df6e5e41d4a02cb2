/*
 * Moves the object each frame by writing its transform's position directly, with no collision test
 * here.
 */
#include "platform/physics/CharacterMotor.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

void CharacterMotor::Reflect(Reflector& reflector) { reflector.Field("maxSpeed", maxSpeed); }

void CharacterMotor::Update() {
  Vector3 direction = inputMoveDirection;
  // Only longer input is cut to length 1, so (3, 0, 4) becomes (0.6, 0, 0.8), while a length of
  // 0.5 still walks at half speed.
  if (direction.sqrMagnitude() > 1) direction = direction.normalized();
  transform()->SetPosition(transform()->position() + direction * (maxSpeed * Time::deltaTime()));
}

}  // namespace Engine
