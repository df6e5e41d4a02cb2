#pragma once

namespace Engine {
class ComponentRegistry;
}

// The match HUD's presentation components: overlay bars, floating numbers and their helpers.
void RegisterHudComponents(Engine::ComponentRegistry& registry);
