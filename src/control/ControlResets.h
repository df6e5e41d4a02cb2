#pragma once

#include "platform/engine/ProcessResets.h"

// Lists the player control's process-wide state in the process's reset list: the hooks the layers
// above it install, and the HUD's statics.
void RegisterControlResets(Engine::ProcessResets& resets);
