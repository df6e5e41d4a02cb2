#pragma once

#include "platform/engine/ComponentRegistry.h"

namespace Engine {

// Registers Animation and Animator; the game calls it once at start-up.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace Engine
