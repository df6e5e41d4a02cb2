#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the tutorials' process-wide state in the process's reset list: the hooks the match flow and
// the menus install.
void RegisterTutorialResets(Engine::ProcessResets& resets);
