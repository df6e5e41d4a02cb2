#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/rendering/ParticleSystem.h"

namespace Vantiry {

// Keeps the particles of its object (and of its children) moving while the game is paused: with
// the time scale below 0.01 they advance by the real frame time; otherwise they run as usual.
class UnscaledTimeParticle : public Engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  Engine::ParticleSystem* particleSystem() const { return m_particleSystem.get(); }

 private:
  void AdvanceUnscaled();
  void Resume();

  Engine::Ref<Engine::ParticleSystem> m_particleSystem;
  // Systems this component advanced by hand, which the engine's step left paused.
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_advanced;
};

}  // namespace Vantiry
