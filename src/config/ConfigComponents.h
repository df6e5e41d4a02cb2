#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the component types of the configuration layer.
void RegisterConfigComponents(Engine::ComponentRegistry& registry);
// Names the data-asset classes of the configuration layer to the data-asset registry; run it
// before the registry loads.
void RegisterConfigDataClasses();
