#pragma once

#include "platform/engine/ProcessResets.h"

namespace Engine {

// Lists the rendering layer's process-wide state in the process's reset list: the lighting and
// the screen size the cameras assume.
void RegisterRenderingResets(ProcessResets& resets);

}  // namespace Engine
