#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the outside services' process-wide state in the process's reset list: the messaging and
// advertising back-ends, the secure store's key and the event log.
void RegisterServicesResets(Engine::ProcessResets& resets);
