#pragma once

namespace Engine {
class ComponentRegistry;
}

// Every component type of the lanes and structures, with the methods callable by name.
void RegisterAiComponents(Engine::ComponentRegistry& registry);
