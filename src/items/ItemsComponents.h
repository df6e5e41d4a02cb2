#pragma once

namespace Engine {
class ComponentRegistry;
}

// Every component type of the in-match items, with the methods callable by name.
void RegisterItemsComponents(Engine::ComponentRegistry& registry);
