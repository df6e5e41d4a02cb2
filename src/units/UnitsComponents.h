#pragma once

#include "platform/engine/ComponentRegistry.h"

// Registers the units' component types, their methods callable by name and the basic-attack
// graph action; the game calls it once at start-up.
void RegisterUnitsComponents(Engine::ComponentRegistry& registry);
