/*
 * Forwards the engine's loop callbacks to the PhysicsWorld singleton and keeps no state itself.
 */
#include "platform/physics/PhysicsSubsystem.h"

#include "platform/engine/Layers.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

void PhysicsSubsystem::OnStartup() {
  PhysicsWorld::instance().layerMatrix() = LayerCollisionMatrix::Load(
      LayerCollisionMatrix::DefaultPath(), [](std::string_view name) { return LayerMask::NameToLayer(name); });
}

void PhysicsSubsystem::OnFixedStep() { PhysicsWorld::instance().FindContacts(); }

// After integrating, MoveBodies pushes overlapping dynamic bodies apart using the contacts
// OnFixedStep found, so it must follow that call.
void PhysicsSubsystem::OnAfterFixedStep() { PhysicsWorld::instance().MoveBodies(Time::fixedDeltaTime()); }

void PhysicsSubsystem::OnShutdown() { PhysicsWorld::instance().ResetSettings(); }

}  // namespace Engine
