#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/ProjectileFlight.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// One pooled projectile of a networked ranged unit: it flies to its target as every unit's
// projectile does and hands its damage to the target on arrival (which acts only on the server).
class NetAmmunition : public Engine::Behaviour, public ProjectileState {
 public:
  static constexpr float kFinishDelay = 1;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Update() override;

  // False, with nothing changed, when the target is invisible.
  bool Shoot(Engine::Vector3 origin, Engine::Transform* newTarget, float hitDamage, int ShooterIndex);
  void HitEvent();
  void FinishShot();

  int shooterIndex = -1000;

  // A pool whose entry 0 is the template: total - 1 copies parked at (5000, 5000, 5000), switched
  // off, then one more copy in the template's place, so the template itself is never fired.
  static void FillPool(std::vector<Engine::Ref<NetAmmunition>>& pool, int total);
};
