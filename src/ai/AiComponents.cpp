#include "ai/AiComponents.h"

#include "ai/AISensor.h"
#include "ai/Brain.h"
#include "ai/FootprintComponent.h"
#include "ai/Interaction_Chase.h"
#include "ai/LaneWaypoint.h"
#include "ai/LaneWaypointController.h"
#include "ai/MinimapController.h"
#include "ai/Nexus.h"
#include "ai/ObstacleGridComponent.h"
#include "ai/SpawnMinion.h"
#include "ai/TowerBehaviour.h"
#include "ai/TriggerControllers.h"
#include "ai/TriggerPlayer.h"
#include "ai/keepRotation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

void RegisterAiComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Nexus>("Nexus").Method("DestroyNexus", &Nexus::DestroyNexus).Method("Finish", &Nexus::Finish);
  registry.Register<SpawnMinion>("SpawnMinion");
  registry.Register<LaneWaypointController>("LaneWaypointController");
  registry.Register<Interaction_Chase>("Interaction_Chase")
      .Method("StartMe", &Interaction_Chase::StartMe)
      .Method("SetChaseTarget",
              static_cast<void (Interaction_Chase::*)(Engine::GameObject*)>(&Interaction_Chase::SetChaseTarget))
      .Method("ClearChaseTarget", &Interaction_Chase::ClearChaseTarget)
      .Method("OnNavigationRequestSucceeded", &Interaction_Chase::OnNavigationRequestSucceeded)
      .Method("OnNavigationRequestFailed", &Interaction_Chase::OnNavigationRequestFailed);
  registry.Register<LaneWaypoint>("LaneWaypoint");
  registry.Register<TowerBehaviour>("TowerBehaviour")
      .Method("AwakeCharacter", &TowerBehaviour::AwakeCharacter)
      .Method("DestroyTower", &TowerBehaviour::DestroyTower)
      .Method("Finish", &TowerBehaviour::Finish);
  registry.Register<keepRotation>("keepRotation");
  registry.Register<MinimapController>("MinimapController");
  registry.Register<Brain>("Brain")
      .Method("StartMe", &Brain::StartMe)
      .Method("SetIsNotAttacking", &Brain::SetIsNotAttacking)
      .Method("EnteredAltar", &Brain::EnteredAltar)
      .Method("RespawnHero", &Brain::RespawnHero)
      .Method("CheckAttackedReaction", &Brain::CheckAttackedReaction);
  registry.Register<AISensor>("AISensor").Method("AwakeCharacter", &AISensor::AwakeCharacter);
  registry.Register<TriggerControllers>("TriggerControllers").Method("StartMe", &TriggerControllers::StartMe);
  registry.Register<TriggerPlayer>("TriggerPlayer").Method("StartMe", &TriggerPlayer::StartMe);
  registry.Register<FootprintComponent>("FootprintComponent")
      .Method("EnableFootprint", &FootprintComponent::EnableFootprint)
      .Method("DisableFootprint", &FootprintComponent::DisableFootprint)
      .Method("AwakeCharacter", &FootprintComponent::AwakeCharacter);
  registry.Register<ObstacleGridComponent>("ObstacleGridComponent");
}

namespace {

void WithBrain(AttributesController& hero, void (Brain::*change)()) {
  if (auto* brain = hero.GetComponent<Brain>()) (brain->*change)();
}

// A hero's brain and its sensor are switched together: the player's hero runs neither.
void EnableBrain(AttributesController& hero, bool enabled) {
  if (auto* brain = hero.GetComponent<Brain>()) brain->SetEnabled(enabled);
  if (Engine::Transform* child = hero.transform()->Find("AISensor")) {
    if (auto* sensor = child->GetComponent<AISensor>()) sensor->SetEnabled(enabled);
  }
}

}  // namespace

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
  ComputerHeroServices heroes = UnitServices::computerHeroes();
  heroes.brainSetIdle = [](AttributesController& hero) { WithBrain(hero, &Brain::SetIdle); };
  heroes.brainSetFindMinions = [](AttributesController& hero) { WithBrain(hero, &Brain::SetFindMinions); };
  heroes.brainEnable = &EnableBrain;
  heroes.chaseTarget = [](AttributesController& unit, Engine::GameObject* target) {
    if (auto* chase = unit.GetComponent<Interaction_Chase>()) chase->SetChaseTarget(target);
  };
  heroes.brainTargetPos = [](AttributesController& hero) {
    const auto* brain = hero.GetComponent<Brain>();
    return brain ? brain->targetPos : hero.transform()->position();
  };
  UnitServices::Install(std::move(heroes));
}
