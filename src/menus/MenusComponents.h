#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the component types of the menus, with the methods buttons and messages may name.
void RegisterMenusComponents(Engine::ComponentRegistry& registry);

// Installs what the layers below ask of the menus: the ladder's match result for the results screen.
void InstallMenusServices();
