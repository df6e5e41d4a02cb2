#pragma once

namespace Engine {
class ComponentRegistry;
}

// Every component type of the match flow, with the methods callable by name.
void RegisterFlowComponents(Engine::ComponentRegistry& registry);
