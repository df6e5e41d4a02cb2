/*
 * Binds the unit component types to string names in one registry, so that a type can be looked up
 * by its name and a listed method called by its own. Each Register call names a type, and the
 * Method calls chained to it attach the methods that can be reached by string. Two helpers add
 * further groups to the same registry, while the basic-attack action goes to a separate graph
 * registry. No unit is created here.
 */
#include "units/UnitsComponents.h"

#include "platform/graph/GraphActionRegistry.h"
#include "units/AltarRegeneration.h"
#include "units/Ammunition.h"
#include "units/AnchorPivot.h"
#include "units/AttributesController.h"
#include "units/AudioManager.h"
#include "units/BuffComponents.h"
#include "units/ColliderAttack.h"
#include "units/HealthBar.h"
#include "units/HealthManager.h"
#include "units/PlayBaseAttack.h"
#include "units/SkillComponents.h"
#include "units/SkinAttributes.h"
#include "units/UnitRelays.h"
#include "units/SteeringAgentComponent.h"
#include "units/UnitSpawner.h"

// The string is the key and the member pointer its target, and the compiler does not check that
// the two agree. Renaming a method in C++ leaves its string as it is, so callers by name keep
// working until the string itself is changed.
void RegisterUnitsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<AttributesController>("AttributesController")
      .Method("AwakeCharacter", &AttributesController::AwakeCharacter)
      .Method("StartHP", &AttributesController::StartHP)
      .Method("StartLane", &AttributesController::StartLane)
      .Method("RangedAttack", &AttributesController::RangedAttack)
      .Method("SetReadyToSpawn", &AttributesController::SetReadyToSpawn)
      .Method("CheckDamagedMessages", &AttributesController::CheckDamagedMessages)
      .Method("ReturnToAltar", &AttributesController::ReturnToAltar)
      .Method("IncreaseSkillLevel", &AttributesController::IncreaseSkillLevel)
      .Method("IncreaseLevel", &AttributesController::IncreaseLevel)
      .Method("SetLevel", &AttributesController::SetLevel)
      .Method("SetLayers", &AttributesController::SetLayers)
      .Method("SetCurrentXP", &AttributesController::SetCurrentXP)
      .Method("DebuffAll", &AttributesController::DebuffAll)
      .Method("RespawnHero", &AttributesController::RespawnHero)
      .Method("MoveFarAway", &AttributesController::MoveFarAway)
      .Method("DeathFX", &AttributesController::DeathFX)
      .Method("MinimapAttackedFeedback", &AttributesController::MinimapAttackedFeedback)
      .Method("OnSteeringRequestSucceeded", &AttributesController::OnSteeringRequestSucceeded)
      .Method("OnPathRequestSucceeded", &AttributesController::OnPathRequestSucceeded)
      .Method("RefreshXPLabel", &AttributesController::RefreshXPLabel)
      .Method("RefreshHPLabel", &AttributesController::RefreshHPLabel)
      .Method("ChangeUI", &AttributesController::ChangeUI);
  registry.Register<HealthManager>("HealthManager")
      .Method("HideHealthBar", &HealthManager::HideHealthBar)
      .Method("ShowHealthBar", &HealthManager::ShowHealthBar);
  registry.Register<HealthBar>("HealthBar").Method("AwakeHealth", &HealthBar::AwakeHealth);
  registry.Register<Ammunition>("Ammunition").Method("FinishShot", &Ammunition::FinishShot);
  registry.Register<ColliderAttack>("ColliderAttack").Method("StartMe", &ColliderAttack::StartMe);
  registry.Register<AltarRegeneration>("AltarRegeneration").Method("SkillPass1", &AltarRegeneration::SkillPass1);
  // A type with no Method chain is registered by its name alone; a method of it that has to be
  // called by string needs an entry here.
  registry.Register<AnchorPivot>("AnchorPivot");
  registry.Register<SkinAttributes>("SkinAttributes");
  registry.Register<AudioManager>("AudioManager");
  registry.Register<SteeringAgentComponent>("SteeringAgentComponent")
      .Method("StartMe", &SteeringAgentComponent::StartMe)
      .Method("StopSteering", &SteeringAgentComponent::StopSteering);
  // Start and Reflect are overrides of the engine's Behaviour, so they are reached as virtual
  // calls and need no names.
  registry.Register<UnitSpawner>("UnitSpawner");
  registry.Register<InspireComponent>("InspireComponent");
  registry.Register<CharacterStatus>("CharacterStatus");
  RegisterUnitRelays(registry);
  RegisterSkillFrameworkComponents(registry);
  // This goes to the process-wide instance and not to the registry passed in, so a call with
  // another registry still adds to the same shared place.
  Engine::GraphActionRegistry::instance().Register<PlayBaseAttack>("PlayBaseAttack");
}
