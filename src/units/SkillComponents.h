#pragma once

#include "platform/engine/ComponentRegistry.h"

// Registers the skill framework's components and their methods callable by name.
void RegisterSkillFrameworkComponents(Engine::ComponentRegistry& registry);
