#pragma once

#include "network/skills/NetSkillScript.h"

class InspireComponent;

// The Ghost Emperor's inspiration on a networked device: a flare on the hero and a floor effect whose
// fires light one after another, for 1.25 s plus `effectDuration`. The fires' chain runs on after an
// early reset; the next activation puts them out.
class NetGhostEmperorInspire : public NetSkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1, SkillPass2, Finished };
  static constexpr float activationTime = 1.25f;

  NetGhostEmperorInspire();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void OffFire();
  void LightMyFire();
  void PlaySound();
  void ActivateRender();
  void FinishSkill();

  float effectDuration = 0;
  Engine::Ref<Engine::Transform> spriteEffect, activationEffect;
  Engine::Ref<Engine::Animation> effectAnimation, activationAnimation;
  Engine::Ref<InspireComponent> fireList;
  int fireIndex = 0;
  float timeInSkill = 0;
  SkillState state = SkillState::Activation;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void ShowFloor(bool on);
};
