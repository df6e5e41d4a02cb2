/*
 * Runs one shot from launch to its return to the pool. Shoot fixes target and damage and sets
 * activated; Update then steps the flight until it arrives, and HitEvent deals the damage.
 * FinishShot, called by a delayed Invoke, takes the impact effect back and switches the object
 * off.
 */
#include "units/Ammunition.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/ProjectileFlight.h"

void Ammunition::Reflect(Engine::Reflector& r) { ReflectProjectile(r); }

void Ammunition::Awake() { myTransform = transform(); }

bool Ammunition::Shoot(AttributesController* shooter, Engine::Transform* newTarget) {
  return Shoot(shooter, shooter->transform()->position(), newTarget);
}

bool Ammunition::Shoot(AttributesController* shooter, Engine::Vector3 shootPosition, Engine::Transform* newTarget) {
  origin = shooter;
  if (!newTarget) return false;
  if (const auto* unit = newTarget->GetComponent<AttributesController>(); unit && unit->isInvisible) return false;
  if (shot) shot->SetActive(true);
  if (hit) hit->SetActive(false);
  ProjectileFlight::Launch(*transform(), shootPosition, newTarget->position(), BeginShotForward, NumberOfMovesForward);
  target = newTarget;
  activated = true;
  const int graphDamage = shooter->behavior() ? shooter->behavior()->GetInt("damage") : 0;
  // SetCurrentHealth takes a signed change, so damage is stored negative: a clamped attack of 20
  // becomes -20.
  damage = -AttributesController::ClampBasicAttack(graphDamage);
  return true;
}

void Ammunition::Update() {
  if (!activated || Engine::Time::timeScale() == 0.0f) return;
  if (!target) {
    // The target was destroyed in flight: stop without a hit and go back to the pool.
    activated = false;
    if (shot) shot->SetActive(false);
    Invoke("FinishShot", 0.0f);
    return;
  }
  if (ProjectileFlight::Step(*transform(), target->position(), speed)) HitEvent();
}

void Ammunition::HitEvent() {
  Engine::Transform* victim = target.get();
  if (victim) {
    if (auto* unit = victim->GetComponent<AttributesController>()) {
      unit->SetCurrentHealth(damage, false, false, origin.get());
      // The impact effect rides on the victim until FinishShot parents it back to the projectile.
      if (hit) hit->transform()->SetParent(victim);
      if (shot) shot->SetActive(false);
    }
  }
  // Cleared at once, or Update would hit again during the 3 seconds before FinishShot.
  activated = false;
  if (hit && victim) {
    hit->SetActive(true);
    PlaceImpact(*victim);
  }
  Invoke("FinishShot", 3.0f);
}

void Ammunition::FinishShot() {
  if (hit) {
    hit->SetActive(false);
    hit->transform()->SetParent(transform());
    hit->transform()->SetPosition({0, 1, 0});
  }
  gameObject()->SetActive(false);
}
