#pragma once

#include "platform/engine/ComponentRegistry.h"

// Every component of the networked mode that a scene or template may name, with its named methods.
void RegisterNetworkComponents(Engine::ComponentRegistry& registry);
