#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ParticleSystem;
}

// An effect object made of particle systems: it starts switched off, "Activate" switches it on
// and plays every system, "Deactivate" stops them and switches it off.
class ParticleSystemsController : public Engine::Behaviour {
 public:
  void Awake() override;

  void Activate();
  void Deactivate();

  std::vector<Engine::Ref<Engine::ParticleSystem>> m_systems;
};
