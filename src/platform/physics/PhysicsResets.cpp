/*
 * Registers a callback that runs ResetSettings on the world singleton when invoked.
 */
#include "platform/physics/PhysicsResets.h"

#include "platform/physics/PhysicsWorld.h"

namespace Engine {

void RegisterPhysicsResets(ProcessResets& resets) {
  resets.Register("Physics.World", [] { PhysicsWorld::instance().ResetSettings(); });
}

}  // namespace Engine
