#pragma once

#include "platform/engine/ProcessResets.h"

namespace Engine {

// Lists the motions loaded for the clips in the process's reset list.
void RegisterAnimationResets(ProcessResets& resets);

}  // namespace Engine
