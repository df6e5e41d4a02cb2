/*
 * Gathers the particle systems below its object once at creation, then switches them and the
 * object together. Systems added later are not picked up.
 */
#include "control/ParticleSystemsController.h"

#include "platform/engine/GameObject.h"
#include "platform/rendering/ParticleSystem.h"

void ParticleSystemsController::Awake() {
  m_systems.clear();
  for (auto* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) m_systems.push_back(system);
  Deactivate();
}

void ParticleSystemsController::Activate() {
  // The object becomes active before its systems play; Deactivate keeps the reverse order.
  gameObject()->SetActive(true);
  for (const auto& system : m_systems) {
    if (system) system->Play();
  }
}

void ParticleSystemsController::Deactivate() {
  for (const auto& system : m_systems) {
    if (system) system->Stop();
  }
  gameObject()->SetActive(false);
}
