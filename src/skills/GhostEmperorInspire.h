#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

class InspireComponent;

// A lasting area on the hero that helps the allies in it; its floor's flames light one by one
// and the floor keeps its world rotation while the hero turns.
class GhostEmperorInspire : public SkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass2 = 2, Finished = 3 };
  static constexpr float activationTime = 1.25f;

  GhostEmperorInspire();
  void Reflect(Engine::Reflector& r) override;

  void LightMyFire();
  void PlaySound();

  bool didEffect = false;
  float effectDuration = 10;
  Engine::Ref<Engine::GameObject> spriteEffect, activationEffect;
  float effectedTime = 0;
  Engine::Ref<Engine::Animation> effectAnimation, activationAnimation;
  Engine::Ref<InspireComponent> fireList;
  Engine::Vector3 disposePosition{5000, -5000, 5000};
  SkillState state = SkillState::Activation;
  int fireIndex = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FlamesOff();
};
