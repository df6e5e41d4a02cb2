#pragma once

#include "platform/engine/ProcessResets.h"

namespace Engine {

// Lists the UI toolkit's process-wide state in the process's reset list: the touches, the widgets
// a notification is running for, the font replacements and the drag settings.
void RegisterUIResets(ProcessResets& resets);

}  // namespace Engine
