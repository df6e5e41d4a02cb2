#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the component types of the menus, with the methods buttons and messages may name.
void RegisterMenusComponents(Engine::ComponentRegistry& registry);

