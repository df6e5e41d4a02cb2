#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class AudioSource;
}

// The receiver of a hero clip's attack and hit marks: the hit sound plays on `attackSound1`; the
// other marks only need a receiver.
class AnimationSkillEvent : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void HitSound();
  void Attack() { HitSound(); }
  void Attack2() {}
  void RangedAttack() {}
  void RangedAttack2() {}

  std::vector<std::string> functionToActivate, functionToDeactivate, fxEvent1, fxEvent2, fxEvent3, soundFX;
  Engine::Ref<Engine::AudioSource> attackSound1, attackSound2;
};
