#pragma once

#include "platform/base/Vector.h"

namespace Engine {
class Transform;
}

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
