/*
 * Carries one pooled projectile from launch to impact: Shoot places it and stores target, damage
 * and shooter, Update moves it until ProjectileFlight::Step reports arrival, and HitEvent hands
 * over the damage. A flight ends by arrival or by loss of its target, and both ways clear
 * activated and schedule FinishShot, which switches the object off so the pool can use it again.
 */
#include "network/NetAmmunition.h"

#include "flow/TimeManager.h"
#include "network/NetAttributesController.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "units/ProjectileFlight.h"

void NetAmmunition::Reflect(Engine::Reflector& r) { ReflectProjectile(r); }

void NetAmmunition::Awake() { myTransform = transform(); }

bool NetAmmunition::Shoot(Engine::Vector3 origin, Engine::Transform* newTarget, float hitDamage, int ShooterIndex) {
  if (!newTarget) return false;
  if (const auto* unit = newTarget->GetComponent<NetAttributesController>(); unit && unit->isInvisible) return false;
  if (shot) shot->SetActive(true);
  ProjectileFlight::Launch(*transform(), origin, newTarget->position(), BeginShotForward, NumberOfMovesForward);
  target = newTarget;
  activated = true;
  shooterIndex = ShooterIndex;
  // The sign is kept: a basic attack arrives here as a negative number, because SetCurrentHealth
  // takes harm as a negative change.
  damage = Engine::Mathf::RoundToInt(hitDamage);
  return true;
}

void NetAmmunition::Update() {
  if (!activated || TimeManager::paused()) return;
  if (!target) {
    // The target has gone: the flight stops and the projectile goes back to its pool, which would
    // otherwise lose it for good.
    activated = false;
    Invoke("FinishShot", kFinishDelay);
    return;
  }
  if (ProjectileFlight::Step(*transform(), target->position(), speed)) HitEvent();
}

void NetAmmunition::HitEvent() {
  Engine::Transform* victim = target.get();
  if (victim) {
    if (auto* unit = victim->GetComponent<NetAttributesController>()) {
      unit->SetCurrentHealth(damage, shooterIndex, false, false);
      // The impact effect rides on the victim during the finish delay; FinishShot must take it
      // back, or the pooled projectile would lose it to that unit.
      if (hit) hit->transform()->SetParent(victim);
      if (shot) shot->SetActive(false);
    }
  }
  activated = false;
  Invoke("FinishShot", kFinishDelay);
  if (victim) PlaceImpact(*victim);
}

void NetAmmunition::FinishShot() {
  if (hit) {
    hit->transform()->SetParent(transform());
    hit->transform()->SetPosition({0, 1, 0});
  }
  gameObject()->SetActive(false);
}

void NetAmmunition::FillPool(std::vector<Engine::Ref<NetAmmunition>>& pool, int total) {
  if (pool.empty() || !pool.front()) return;
  constexpr Engine::Vector3 kParking{5000, 5000, 5000};
  // Held as a plain pointer to the object, since the loop grows the vector and entry 0 is
  // overwritten at the end.
  const Engine::GameObject* original = pool.front()->gameObject();
  auto copy = [&]() -> NetAmmunition* {
    Engine::GameObject* made = Engine::Object::Instantiate(original, kParking, Engine::Quaternion::identity());
    if (!made) return nullptr;
    made->SetActive(false);
    return made->GetComponent<NetAmmunition>();
  };
  // For a pool that starts with just its template and a total of 5, this adds four copies and the
  // last line replaces entry 0, leaving five.
  for (int i = 0; i < total - 1; ++i) pool.emplace_back(copy());
  pool.front() = copy();
}
