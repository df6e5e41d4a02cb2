#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

class NetSkillEffect;

// The Demon's dome on a networked device: an electric dome follows the hero for the level's time and
// relays an effect tick every second of use (the tick clock carries over between uses). In rain mode
// its effect is stronger; the reset puts the normal value back.
class NetDemonStaticField : public NetSkillScript {
 public:
  static constexpr const char* kDome = "dome_start";

  NetDemonStaticField();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void Final();
  void Shock();
  void PlaySound();
  void DisableShock();
  void UpdateAlpha(float alpha);

  std::vector<float> timeToFinish;
  Engine::Ref<Engine::Transform> FX;
  Engine::Ref<NetSkillEffect> effect;
  float rainMult = 1;
  float tmpHealth = 0, tmpHealthRain = 0;
  float timeToPass1 = 0.1f, timeToPass2 = 1;
  float effectTimer = 0, timer = 0, timeToSkill = 0;
  bool didPass1 = false, didPass2 = false, didFinish = false;
  Engine::Ref<Engine::Transform> bioShock, handFX1, handFX2;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  void PlayDome(float speed);
  void SetHealthValue(float value);
};
