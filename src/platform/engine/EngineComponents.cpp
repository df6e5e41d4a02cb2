#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Engine {

// Every component type of the engine layer, with the methods callable by name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Transform>("Transform");
}

}  // namespace Engine
