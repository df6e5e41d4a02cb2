#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the economy's process-wide state: the chest screen's markers and the loot's hooks.
void RegisterEconomyResets(Engine::ProcessResets& resets);
