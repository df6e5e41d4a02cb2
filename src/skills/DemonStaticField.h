#pragma once

#include <vector>

#include "skills/SkillScript.h"

class SkillEffect;

// A dome of energy around the Demon harms the enemies near it every second for the level's time;
// during the storm each tick deals `rainMult` times the level's damage.
class DemonStaticField : public SkillScript {
 public:
  DemonStaticField();
  void Reflect(Engine::Reflector& r) override;

  void ResetScript();
  void EnableShock();
  void DisableShock();
  void PlaySound();
  void UpdateAlpha(float alpha);

  Engine::Ref<Engine::GameObject> FX;
  std::vector<float> timeToFinish;
  float effectTimer = 0;
  float timer = 0;
  float timeToPass1 = 0.1f, timeToPass2 = 1;
  bool didPass1 = false, didPass2 = false, didFinish = false, activateSoundPlayed = false;
  Engine::Ref<Engine::GameObject> bioShock, handFX1, handFX2;
  Engine::Ref<SkillEffect> effect;
  float rainMult = 2;
  float tmpHealth = 0, tmpHealthRain = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  float* LevelHealth() const;
  void ShowHands(bool on);
  void SkillPass1();
};
