#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the networked mode's process-wide state in the process's reset list: the role stand-in,
// the effect counter and the single instances of the networked match.
void RegisterNetworkResets(Engine::ProcessResets& resets);
