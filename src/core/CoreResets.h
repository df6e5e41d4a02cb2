#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the core library's process-wide state in the process's reset list: the trusted clock and
// its endpoints (read again from the content folder), the data assets, the pools, the game values
// and achievements, the scene loader and the popup's hooks.
void RegisterCoreResets(Engine::ProcessResets& resets);
