#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Vantiry {

// Every component type of the utility library, as scene and template files name them, and the
// class metadata of the library's classes. Called once at start-up.
void RegisterCoreComponents(Engine::ComponentRegistry& registry);

}  // namespace Vantiry
