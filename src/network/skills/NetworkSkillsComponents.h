#pragma once

#include "platform/engine/ComponentRegistry.h"

// Every networked skill and item script, the marker components of the networked skill objects and
// NetSkillWrapper, with the methods their graphs, delayed calls and tweens name.
void RegisterNetworkSkillsComponents(Engine::ComponentRegistry& registry);
