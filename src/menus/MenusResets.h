#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the menus' process-wide state: the touch gate's sample, the selected tab, card and stage
// icon, and the once-per-start date-time check.
void RegisterMenusResets(Engine::ProcessResets& resets);
