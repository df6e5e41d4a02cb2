#pragma once

namespace Engine {

class ComponentRegistry;

// Registers every component type of the UI toolkit, with the methods callable by name.
void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace Engine
