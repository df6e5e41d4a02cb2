#pragma once

#include "skills/RageScaling.h"

namespace Engine {
class Animation;
}

// The Barbarian's berserk rage, with a looping rage sound that every end silences.
class BarbarianBersek : public RageScaling {
 public:
  BarbarianBersek() { placementEndPoint = {0, 0, 0}; }
  void Reflect(Engine::Reflector& r) override;

  Engine::Ref<Engine::Animation> m_skillAnim;

 protected:
  void OnStartRage() override;
  void OnGrowing() override;
  void OnReset() override;
};
