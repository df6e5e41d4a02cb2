#include "control/ControlComponents.h"

#include "control/HudComponents.h"
#include "control/InputController.h"
#include "control/NGTargetInfo.h"
#include "control/ParticleSystemsController.h"
#include "control/SimpleSpriteAnimator.h"
#include "control/SmoothFollow.h"
#include "units/AttributesController.h"
#include "units/UnitServices.h"

void RegisterControlComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ParticleSystemsController>("ParticleSystemsController")
      .Method("Activate", &ParticleSystemsController::Activate)
      .Method("Deactivate", &ParticleSystemsController::Deactivate);
  registry.Register<SimpleSpriteAnimator>("SimpleSpriteAnimator")
      .Method("Activate", &SimpleSpriteAnimator::Activate)
      .Method("Deactivate", &SimpleSpriteAnimator::Deactivate)
      .Method("Stop", &SimpleSpriteAnimator::Stop);
  registry.Register<InputController>("InputController");
  registry.Register<SmoothFollow>("SmoothFollow");
  RegisterHudComponents(registry);
}

void InstallControlServices() {
  PlayerControlServices services;
  services.controlledUnit = []() -> AttributesController* {
    InputController* input = InputController::instance();
    return input ? input->heroInfo.get() : nullptr;
  };
  services.firstPlayerHero = []() -> AttributesController* {
    InputController* input = InputController::instance();
    return input ? input->firstHero() : nullptr;
  };
  services.joystickInput = [] {
    InputController* input = InputController::instance();
    return input && input->m_joystickInput;
  };
  services.clearPlayerOpponent = [] {
    if (InputController* input = InputController::instance()) input->m_myOpponent = nullptr;
  };
  services.attackTarget = []() -> Engine::GameObject* {
    InputController* input = InputController::instance();
    return input ? input->m_myOpponent.get() : nullptr;
  };
  services.startHero = [] {
    if (InputController* input = InputController::instance()) input->startHero();
  };
  services.updateTargetPanel = &NGTargetInfo::UpdateTargetPanel;
  UnitServices::Install(std::move(services));
}
