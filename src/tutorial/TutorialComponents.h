#pragma once

namespace Engine {
class ComponentRegistry;
}

// Every component type of the tutorials, with the methods callable by name.
void RegisterTutorialComponents(Engine::ComponentRegistry& registry);
