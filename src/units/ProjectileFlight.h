#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Reflector;
class Transform;
}  // namespace Engine

// How every homing projectile of a ranged unit flies: where it starts and one frame of flight.
namespace ProjectileFlight {

// At `origin`; a shot that begins ahead of its shooter turns to the target and moves
// movesForward tenths of a unit forward.
void Launch(Engine::Transform& projectile, Engine::Vector3 origin, Engine::Vector3 target, bool beginForward,
            float movesForward);

// One frame: turns to the goal and moves forward speed times the smoothed frame time. True once it
// is then within two such steps of the goal, the hit.
bool Step(Engine::Transform& projectile, Engine::Vector3 goal, float speed);

}  // namespace ProjectileFlight

// What every pooled projectile keeps: its flight, the damage it carries, its two visuals and how it
// starts.
struct ProjectileState {
  bool activated = false;
  Engine::Ref<Engine::Transform> target;
  float speed = 12;
  int damage = 0;
  Engine::Ref<Engine::GameObject> hit;   // the impact effect
  Engine::Ref<Engine::GameObject> shot;  // the projectile's visual
  Engine::Ref<Engine::Transform> myTransform;
  bool BeginShotForward = false;
  float NumberOfMovesForward = 0;

  // The fields the editor sets.
  void ReflectProjectile(Engine::Reflector& r);
  // The impact effect at the middle of the unit hit (its collider's, else its position), told to play.
  void PlaceImpact(Engine::Transform& victim);
};
