#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the component types of the hero and item selection screens.
void RegisterSelectionComponents(Engine::ComponentRegistry& registry);
