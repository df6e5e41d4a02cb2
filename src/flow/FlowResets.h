#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the start-up and loading flow's process-wide state in the process's reset list.
void RegisterFlowResets(Engine::ProcessResets& resets);
