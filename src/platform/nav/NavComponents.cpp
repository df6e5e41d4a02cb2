/*
 * Enters the grid, obstacle and agent components in the registry under fixed names; of the three,
 * only PathAgent also exposes methods.
 */
#include "platform/nav/NavComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathGridComponent.h"

namespace Engine {

// Every component type of the path-planning layer, with the methods callable by name.
void RegisterNavComponents(ComponentRegistry& registry) {
  registry.Register<PathGridComponent>("PathGridComponent");
  registry.Register<NavObstacle>("NavObstacle");
  // MoveToGameObject is overloaded, so the cast is needed to pick the one-argument form, which
  // uses the agent's own replanInterval.
  registry.Register<PathAgent>("PathAgent")
      .Method("MoveToGameObject", static_cast<bool (PathAgent::*)(GameObject*)>(&PathAgent::MoveToGameObject))
      .Method("MoveToPosition", &PathAgent::MoveToPosition)
      .Method("Stop", &PathAgent::Stop)
      .Method("FindPathManager", &PathAgent::FindPathManager)
      .Method("OnSteeringRequestSucceeded", &PathAgent::OnSteeringRequestSucceeded);
}

}  // namespace Engine
