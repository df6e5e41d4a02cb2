#pragma once

#include "platform/engine/ProcessResets.h"

namespace Engine {

// Lists the physics world's process-wide state in the process's reset list: its contacts, the
// pairs it ignores and its layer matrix.
void RegisterPhysicsResets(ProcessResets& resets);

}  // namespace Engine
