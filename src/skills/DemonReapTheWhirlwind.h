#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// The Demon's storm: a drum, then rain and lightning flashes over the view while the skill's
// effects tick once a second. While it lasts the hero attacks from range and its other skills
// take their storm values.
class DemonReapTheWhirlwind : public SkillScript {
 public:
  DemonReapTheWhirlwind();
  void Reflect(Engine::Reflector& r) override;

  void StartMe();
  void ResetScript();
  void EnableTambor();
  void Shock();
  void DisableShock();
  void Raio();
  void RaioFim();
  void PlaySound();
  void UpdateAlphaChuva(float alpha);

  Engine::Ref<Engine::GameObject> FX;
  Engine::Ref<Engine::GameObject> ceu;
  std::vector<float> timeToFinish;
  float effectTimer = 0;
  float timer = 0;
  Engine::Vector3 targetPosition;
  float timeToPass1 = 1.5f;
  float timeToPass2 = 5;
  bool didPass1 = false, didPass2 = false, didFinish = false, drumSoundPlayed = false;
  Engine::Ref<Engine::GameObject> bioShock;
  Engine::Ref<Engine::GameObject> handFX1;
  float timeToRaio = 0;
  float raioTimer = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void SetStorm(bool on);
  void HangOverlayOnCamera();
};
