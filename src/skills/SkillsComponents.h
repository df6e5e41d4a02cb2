#pragma once

#include "platform/engine/ComponentRegistry.h"

// Registers the hero skill scripts and their methods callable by name; the game calls it once
// at start-up, after the units' registration.
void RegisterSkillsComponents(Engine::ComponentRegistry& registry);
