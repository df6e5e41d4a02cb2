#pragma once

#include "platform/base/Vector.h"

namespace Engine {
class Transform;
}

// The Sunbird's burn on its target, on whichever skill framework it plays: the fire effect rides on
// the target and plays its clip, the spinning ring rides a little above it and grows back to its
// size; both are told "Activate".
namespace EnflameFire {
void Light(Engine::Transform* target, Engine::Transform* fireEffect, Engine::Vector3 fireScale,
           Engine::Transform* spinningFire, Engine::Vector3 ringScale, float growSeconds);
}  // namespace EnflameFire
