#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the configuration's process-wide state in the process's reset list: the live profile, the
// constants the remote configuration sets, the chosen match and the loaded tables.
void RegisterConfigResets(Engine::ProcessResets& resets);
