#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A lasting area round the hero: after the wind-up the blinding ball grows over the hero and the
// area follows it until the level's time is up; the framework gives its auras to every enemy
// that stands in it and lets them lapse when it leaves.
class PaladinBlindingLight : public SkillScript {
 public:
  PaladinBlindingLight();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void UpdateScale(Engine::Vector3 v);
  void PlaySound();

  std::vector<Engine::Ref<Engine::GameObject>> FX = std::vector<Engine::Ref<Engine::GameObject>>(4);
  std::vector<float> timeToFinish;
  float timer = 0;
  Engine::Ref<Engine::Transform> FxTransform;
  Engine::Ref<Engine::Animation> skyLight;
  Engine::Ref<Engine::GameObject> blindingBall;
  Engine::Vector3 initialScale;
  Engine::Vector3 finalScale{1, 1, 1};
  float timeToPass1 = 0.5f;
  bool didPass1 = false;
  float timeToPass2 = 1.25f;
  bool didPass2 = false;
  float scallingTime = 0.5f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void ShowRenderers(bool shown);
};
