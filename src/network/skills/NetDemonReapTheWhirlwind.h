#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

// The Demon's storm on a networked device: the hero is in rain mode for the level's time while a rain
// fades in and out and lightning flashes in front of the camera. The drum sounds at the object's first
// use only.
class NetDemonReapTheWhirlwind : public NetSkillScript {
 public:
  NetDemonReapTheWhirlwind();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2() { didPass2 = true; }
  void Final();
  void Raio();
  void RaioFim();
  void Shock();
  void PlaySound();
  void DisableShock();
  void EnableTambor();
  void UpdateAlphaChuva(float alpha);

  std::vector<float> timeToFinish;
  Engine::Ref<Engine::Transform> FX, ceu;
  float timeToPass1 = 1.5f, timeToPass2 = 5;
  float timer = 0, timeToRaio = 3, raioTimer = 0, timeToSkill = 0;
  bool didPass1 = false, didPass2 = false, didFinish = false;
  bool drumSoundPlayed = false;
  Engine::Ref<Engine::Transform> bioShock, handFX1;

 protected:
  void OnEveryStartMe() override;
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  void SetRain(bool on);
};
