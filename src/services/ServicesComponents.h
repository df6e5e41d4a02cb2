#pragma once

namespace Engine {
class ComponentRegistry;
}

// Every component type of the outside-service facades, with the methods callable by name.
void RegisterServicesComponents(Engine::ComponentRegistry& registry);
