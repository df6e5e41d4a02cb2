#include "control/ControlComponents.h"

#include "control/ParticleSystemsController.h"
#include "control/SimpleSpriteAnimator.h"

void RegisterControlComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ParticleSystemsController>("ParticleSystemsController")
      .Method("Activate", &ParticleSystemsController::Activate)
      .Method("Deactivate", &ParticleSystemsController::Deactivate);
  registry.Register<SimpleSpriteAnimator>("SimpleSpriteAnimator")
      .Method("Activate", &SimpleSpriteAnimator::Activate)
      .Method("Deactivate", &SimpleSpriteAnimator::Deactivate)
      .Method("Stop", &SimpleSpriteAnimator::Stop);
}
