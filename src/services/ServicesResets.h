#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the outside services' process-wide state in the process's reset list: the messaging and
// advertising back-ends, the secure store's key, the event log, the id tables and settings, and
// the hooks into the subsystems above.
void RegisterServicesResets(Engine::ProcessResets& resets);
