#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/graph/GraphActionRegistry.h"

namespace Engine {

// Registers the behaviour-graph component; the game calls it once at start-up. The built-in
// actions register themselves with the action registry (GraphComponents.cpp lists both).
void RegisterGraphComponents(ComponentRegistry& registry);

}  // namespace Engine
