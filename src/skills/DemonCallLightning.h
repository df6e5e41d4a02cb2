#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A staff of lightning rises at the aimed point; two seconds later lightning strikes the circle
// there. During the Demon's storm the circle is wider, even while the skill waits.
class DemonCallLightning : public SkillScript {
 public:
  DemonCallLightning();
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void Explode();
  void DisableHandFX();

  int skillIndex = -1;
  Engine::Vector3 disposePosition{0, -5000, 0};
  Engine::Ref<Engine::GameObject> cajado, raiosInicio, raiosCajado, cajadoRaios, explosion;
  Engine::Vector3 targetPosition;
  float timeToPass1 = 0.25f, timeToPass2 = 0.5f, timeToFinish = 0.5f;
  bool didPass1 = false, didPass2 = false, didFinish = false;
  Engine::Ref<Engine::GameObject> handFX1, handFX2;
  float explosionArea = 1;
  float explosionAreaRain = 1.5f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FollowStorm();
  void ShowHands(bool on);
  void SkillPass2();
  Engine::GameObject* Below(const char* path) const;
};
