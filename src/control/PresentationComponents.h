#pragma once

namespace Engine {
class ComponentRegistry;
}

// Menu widgets, screen adaptation helpers and the small visual behaviours scenes place.
void RegisterPresentationComponents(Engine::ComponentRegistry& registry);
