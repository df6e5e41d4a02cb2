/*
 * Moves a homing projectile and shows its impact. Launch sets the start, Step flies one frame at a
 * time until it returns true, and PlaceImpact puts the effect on the unit hit.
 */
#include "units/ProjectileFlight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace ProjectileFlight {

void Launch(Engine::Transform& projectile, Engine::Vector3 origin, Engine::Vector3 target, bool beginForward,
            float movesForward) {
  projectile.SetPosition(origin);
  if (!beginForward) return;
  // The position must be set first, since the turn is taken from where the projectile stands.
  projectile.LookAt(target);
  projectile.Translate(Engine::Vector3::forward() * (movesForward / 10.0f));
}

bool Step(Engine::Transform& projectile, Engine::Vector3 goal, float speed) {
  const float step = speed * Engine::Time::smoothDeltaTime();
  // At the goal itself there is no direction to turn to, so the heading stays.
  if ((goal - projectile.position()).magnitude() > 0.0001f) projectile.LookAt(goal);
  projectile.Translate(Engine::Vector3::forward() * step);
  // Two steps of tolerance catch a projectile that flies past the goal: speed 12 at 1/60 s gives a
  // step of 0.2 and a hit within 0.4.
  return (goal - projectile.position()).magnitude() <= 2.0f * step;
}

}  // namespace ProjectileFlight

void ProjectileState::ReflectProjectile(Engine::Reflector& r) {
  r.Field("speed", speed);
  r.Field("hit", hit);
  r.Field("shot", shot);
  r.Field("BeginShotForward", BeginShotForward);
  r.Field("NumberOfMovesForward", NumberOfMovesForward);
}

void ProjectileState::PlaceImpact(Engine::Transform& victim) {
  if (!hit) return;
  const auto* collider = victim.GetComponent<Engine::Collider>();
  hit->transform()->SetPosition(collider ? collider->bounds().center : victim.position());
  hit->BroadcastMessage("Activate", {}, Engine::SendMessageOptions::DontRequireReceiver);
}
