#pragma once

namespace Engine {
class ComponentRegistry;
}

// The component types of the localization subsystem, by the names scene files use.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry);
