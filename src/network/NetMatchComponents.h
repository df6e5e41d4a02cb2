#pragma once

#include "platform/engine/ComponentRegistry.h"

// The components of the networked match around the units (scene controller, statistics, results,
// loading overlay, lanes, structures, game server) with the methods a scene, a delayed call or a
// graph names. Registered after the module's first list: a type named there again is replaced
// with its full set of methods.
void RegisterNetMatchComponents(Engine::ComponentRegistry& registry);
