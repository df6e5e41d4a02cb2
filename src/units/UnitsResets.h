#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the units' process-wide state in the process's reset list: the match's service hooks, the
// skills' hooks, the damage table and the units' statics.
void RegisterUnitsResets(Engine::ProcessResets& resets);
