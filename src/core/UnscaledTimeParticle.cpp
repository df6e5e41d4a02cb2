/*
 * Keeps particle systems moving while game time stands still. At a time scale near zero, Update
 * steps the playing systems by unscaled time and remembers them; once time runs again, Resume
 * plays those left paused and empties the list.
 */
#include "core/UnscaledTimeParticle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Vantiry {

void UnscaledTimeParticle::Awake() {
  m_particleSystem = gameObject()->GetComponent<Engine::ParticleSystem>();
}

void UnscaledTimeParticle::Update() {
  if (Engine::Time::timeScale() < 0.01f) {
    AdvanceUnscaled();
  } else {
    Resume();
  }
}

void UnscaledTimeParticle::AdvanceUnscaled() {
  if (!m_particleSystem) return;
  const float seconds = Engine::Time::unscaledDeltaTime();
  for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>()) {
    const Engine::Ref<Engine::ParticleSystem> handle(system);
    // Membership counts as well as isPlaying(), since a system stepped by hand may report itself
    // paused on the next frame.
    const bool ours = std::find(m_advanced.begin(), m_advanced.end(), handle) != m_advanced.end();
    if (!ours && !system->isPlaying()) continue;  // never starts a stopped or paused system
    system->Simulate(seconds, false);
    if (!ours) m_advanced.push_back(handle);
  }
}

void UnscaledTimeParticle::Resume() {
  for (const auto& system : m_advanced) {
    if (system && system->isPaused()) system->Play();
  }
  m_advanced.clear();
}

}  // namespace Vantiry
