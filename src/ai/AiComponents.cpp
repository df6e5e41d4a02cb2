#include "ai/AiComponents.h"

#include "ai/Interaction_Chase.h"
#include "ai/LaneWaypointController.h"
#include "ai/Nexus.h"
#include "ai/SpawnMinion.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/UnitServices.h"

void RegisterAiComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Nexus>("Nexus").Method("DestroyNexus", &Nexus::DestroyNexus).Method("Finish", &Nexus::Finish);
  registry.Register<SpawnMinion>("SpawnMinion");
  registry.Register<LaneWaypointController>("LaneWaypointController");
  registry.Register<Interaction_Chase>("Interaction_Chase")
      .Method("StartMe", &Interaction_Chase::StartMe)
      .Method("SetChaseTarget", &Interaction_Chase::SetChaseTarget)
      .Method("ClearChaseTarget", &Interaction_Chase::ClearChaseTarget)
      .Method("OnNavigationRequestSucceeded", &Interaction_Chase::OnNavigationRequestSucceeded)
      .Method("OnNavigationRequestFailed", &Interaction_Chase::OnNavigationRequestFailed);
}

void InstallAiServices() {
  UnitServices::Install(LaneServices{
      [](int lane, bool blue, int index) -> Engine::GameObject* {
        const LaneWaypointController* controller = LaneWaypointController::OfLane(lane);
        return controller ? controller->Waypoint(blue, index) : nullptr;
      },
      [](Engine::GameObject* lane, bool blue) -> Engine::GameObject* {
        const auto* controller = lane ? lane->GetComponent<LaneWaypointController>() : nullptr;
        return controller ? controller->Waypoint(blue, 0) : nullptr;
      }});
}
