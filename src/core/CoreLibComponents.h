#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Vantiry {

// The scene-facing components of the library's loader, tweeners, camera, orientation, input
// and popup facilities, as scene and template files name them. Called once at start-up, beside
// RegisterCoreComponents.
void RegisterCoreLibComponents(Engine::ComponentRegistry& registry);

}  // namespace Vantiry
