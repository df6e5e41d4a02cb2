#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the in-match items' process-wide state in the process's reset list.
void RegisterItemsResets(Engine::ProcessResets& resets);
