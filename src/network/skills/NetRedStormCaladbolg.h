#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"

namespace Engine {
class TrailRenderer;
}
class NetSkillEffect;

// The Red Storm's sword wave on a networked device: the wave slows, fades and widens a step every
// `updateTick` until it reaches the level's least speed; the use ends at pass 3 or at that step,
// whichever comes later.
class NetRedStormCaladbolg : public NetSkillScript {
 public:
  NetRedStormCaladbolg();
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void SetTarget(Engine::Transform* target);
  void UpdateAlpha(float alpha);
  // No caller: lets the hero go.
  void Finished();

  float timeToSkill = 0;
  float timeToPass1 = 0.45f, timeToPass2 = 0.7f, timeToPass3 = 1.07f;
  bool didPass1 = false, didPass2 = false, didPass3 = false;
  Engine::Vector3 originalScale;
  float originalSpeed = 0;
  bool isMoving = false;
  float updateTimer = 0;
  std::vector<float> scaleFactor, speedFactor, minSpeed;
  float updateTick = 0.1f;
  std::vector<float> damageMultiplier, constDamage;
  Engine::Ref<Engine::TrailRenderer> trail;
  Engine::Ref<Engine::GameObject> glowWeapon;
  Engine::Ref<NetSkillEffect> damageEffect;
  Engine::Ref<Engine::Transform> wave;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void WaveStep();
  void SetTrail(bool on);
};
