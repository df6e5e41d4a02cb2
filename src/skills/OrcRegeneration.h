#pragma once

#include <vector>

#include "skills/SkillScript.h"

// Health regenerates for a few seconds, with an effect pulse every `effectFrequency` seconds.
// Its cooldown runs from the start; its end starts none.
class OrcRegeneration : public SkillScript {
 public:
  OrcRegeneration() { cooldownOnReset = false; }
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void SkillPass3();

  bool isFinished = false;
  Engine::Ref<Engine::GameObject> FX;
  std::vector<float> timeToFinish;
  float effectFrequency = 1;
  // Never reset: the next use goes on counting.
  float effectFrequencyTimer = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;
};
