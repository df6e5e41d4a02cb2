/*
 * Enters the AI component types into the engine's registry under text names and binds to some of
 * them the member functions that can be called by name. The texts are separate from the C++
 * identifiers: renaming a class or method leaves them as they are, and changing a text breaks any
 * lookup that uses the old one.
 */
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

void RegisterAiComponents(Engine::ComponentRegistry& registry) {
  // Each Method call in a chain binds to the type registered at the head of that chain.
  registry.Register<Nexus>("Nexus").Method("DestroyNexus", &Nexus::DestroyNexus).Method("Finish", &Nexus::Finish);
  registry.Register<SpawnMinion>("SpawnMinion");
  registry.Register<LaneWaypointController>("LaneWaypointController");
  // The cast on SetChaseTarget spells out the signature to bind, the one taking a GameObject*; the
  // address of an overloaded name cannot be deduced without it.
  registry.Register<Interaction_Chase>("Interaction_Chase")
      .Method("StartMe", &Interaction_Chase::StartMe)
      .Method("SetChaseTarget",
              static_cast<void (Interaction_Chase::*)(Engine::GameObject*)>(&Interaction_Chase::SetChaseTarget))
      .Method("ClearChaseTarget", &Interaction_Chase::ClearChaseTarget)
      .Method("OnNavigationRequestSucceeded", &Interaction_Chase::OnNavigationRequestSucceeded)
      .Method("OnNavigationRequestFailed", &Interaction_Chase::OnNavigationRequestFailed);
  registry.Register<LaneWaypoint>("LaneWaypoint");
  // AwakeCharacter is bound type by type, here and for two others below, as a binding on one type
  // does not cover another.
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
  // The sensor's Update, FixedUpdate and OnTriggerStay are virtual overrides and need no binding;
  // AwakeCharacter is a plain member, so it is bound by name.
  registry.Register<AISensor>("AISensor").Method("AwakeCharacter", &AISensor::AwakeCharacter);
  registry.Register<TriggerControllers>("TriggerControllers").Method("StartMe", &TriggerControllers::StartMe);
  registry.Register<TriggerPlayer>("TriggerPlayer").Method("StartMe", &TriggerPlayer::StartMe);
  registry.Register<FootprintComponent>("FootprintComponent")
      .Method("EnableFootprint", &FootprintComponent::EnableFootprint)
      .Method("DisableFootprint", &FootprintComponent::DisableFootprint)
      .Method("AwakeCharacter", &FootprintComponent::AwakeCharacter);
  registry.Register<ObstacleGridComponent>("ObstacleGridComponent");
}
