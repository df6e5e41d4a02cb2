#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/ProjectileFlight.h"

namespace Engine {
class GameObject;
class Transform;
}
class AttributesController;

// One homing projectile of a ranged unit's pool: flies to its target every frame and applies the
// damage fixed when it was fired. A target destroyed in flight ends the flight without a hit.
class Ammunition : public Engine::Behaviour, public ProjectileState {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

  // False, with nothing changed, when the target is invisible.
  bool Shoot(AttributesController* origin, Engine::Transform* newTarget);
  bool Shoot(AttributesController* origin, Engine::Vector3 shootPosition, Engine::Transform* newTarget);
  void HitEvent();
  void FinishShot();

  Engine::Ref<AttributesController> origin;
};
