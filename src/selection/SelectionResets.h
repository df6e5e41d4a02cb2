#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the selection screens' process-wide state: the panel that has the player's attention.
void RegisterSelectionResets(Engine::ProcessResets& resets);
