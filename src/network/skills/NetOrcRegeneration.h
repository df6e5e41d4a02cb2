#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

// The Orc's regeneration on a networked device: an effect at the hero pulses every `effectFrequency`
// seconds for the level's time; the pulse clock carries over between uses.
class NetOrcRegeneration : public NetSkillScript {
 public:
  static constexpr const char* RAGE = "rage";

  NetOrcRegeneration();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void SkillPass3();

  Engine::Ref<Engine::GameObject> FX;
  std::vector<float> timeToFinish;
  float effectFrequency = 1, effectFrequencyTimer = 0, timeToSkill = 0;
  bool isFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnIdleReset() override;
  void OnReset() override;
};
