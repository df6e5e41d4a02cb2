#pragma once

#include "platform/engine/ProcessResets.h"

namespace Engine {

// Lists the rendering layer's process-wide state in the process's reset list: the lighting, the
// screen size the cameras assume and the drawing added to every frame.
void RegisterRenderingResets(ProcessResets& resets);

}  // namespace Engine
