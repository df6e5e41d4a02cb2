#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the path grid, obstacle and agent types (NavComponents.cpp lists them).
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace Engine
