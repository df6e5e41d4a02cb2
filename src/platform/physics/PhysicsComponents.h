#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the collider and rigid body types (PhysicsComponents.cpp lists them).
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
