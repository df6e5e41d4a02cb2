#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

namespace Engine {
class RenderComponent;
}

// A spectral dragon head flies the measured length of the skill's line along the hero's facing;
// the units in the line take damage and damage over time at 0.7 s.
class GhostEmperorChiBlast : public SkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass2 = 2, Finished = 3 };
  static constexpr float timeToSkillPass1 = 0.7f;

  GhostEmperorChiBlast();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void FinishSkill();
  void PlayAudio();
  void FadeDragon(float alpha);
  void FadeSphere(float alpha);
  void MoveDragon(Engine::Vector3 point);

  bool didEffect = false;
  int timesToEffect = 1;
  float timeEffectInterval = 0.5f;
  Engine::Ref<Engine::GameObject> dragonHead, energySphere;
  float range = 0;
  std::vector<Engine::Ref<Engine::RenderComponent>> dragonEffects, sphereEffects;
  Engine::Vector3 destinyPosition;
  Engine::Vector3 disposePosition{5000, -5000, 5000};
  int effectedTimes = 0;
  SkillState state = SkillState::Activation;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Hit();
};
