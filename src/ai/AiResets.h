#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the lanes' and structures' process-wide state in the process's reset list.
void RegisterAiResets(Engine::ProcessResets& resets);
