/*
 * Enters the physics component types in the registry, each under the name given as a string.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Engine {

// Every component type of the physics layer.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<Collider>("Collider");
  // The three shape types also pass Collider as a second type argument; Rigidbody and
  // CharacterMotor stand alone.
  registry.Register<SphereCollider, Collider>("SphereCollider");
  registry.Register<BoxCollider, Collider>("BoxCollider");
  registry.Register<CapsuleCollider, Collider>("CapsuleCollider");
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<CharacterMotor>("CharacterMotor");
}

}  // namespace Engine
