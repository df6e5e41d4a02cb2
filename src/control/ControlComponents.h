#pragma once

#include "platform/engine/ComponentRegistry.h"

// Registers the player-control and presentation components and their methods callable by name.
void RegisterControlComponents(Engine::ComponentRegistry& registry);
