#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the component types of the economy's screens.
void RegisterEconomyComponents(Engine::ComponentRegistry& registry);
