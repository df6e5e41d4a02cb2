#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class TrailRenderer;
}

// A sweep of the glowing sword round the hero; the hit and its brief stun land at the end of
// the swing.
class PaladinSweep : public SkillScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void PlaySound();

  std::vector<Engine::Ref<Engine::TrailRenderer>> trails;
  Engine::Ref<Engine::GameObject> FX;
  Engine::Vector3 targetPosition;
  float timeToPass1 = 0.25f;
  bool didPass1 = false;
  float timeToPass2 = 1.25f;
  bool didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;
};
