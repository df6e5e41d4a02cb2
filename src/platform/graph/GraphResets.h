#pragma once

#include "platform/engine/ProcessResets.h"

namespace Engine {

// Lists the graph library's loaded definitions in the process's reset list.
void RegisterGraphResets(ProcessResets& resets);

}  // namespace Engine
