#pragma once

#include "platform/animation/ValueTween.h"
#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// The hero rises, flies to the aimed point and strikes with a great sword that hits and stuns;
// the sword stays standing where it fell and fades. Invincible from the start to the end.
class PaladinEagleFlight : public SkillScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void ImpactFX();
  void SkillPass3();
  void UpdatePosition(Engine::Vector3 v);
  void UpdateFXAlpha(float a);
  void ActivateSword();
  void DeactivateSword();
  void PlaySound();

  Engine::Ref<Engine::Transform> heroTransform;
  float flightTime = 0.35f;
  Engine::Vector3 targetPosition;
  float lobHeight = 5;
  float lobTime = 1;
  Engine::Ref<Engine::Animation> eagleEffect;
  Engine::Ref<Engine::GameObject> blindingBall;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::GameObject> brightAndMagicSwordOfHeavens;
  Engine::Ref<Engine::GameObject> sword, cometa, explosion, fire;
  Engine::Ref<Engine::Transform> graphics;
  float fadeOutDelay = 1;
  float fadeOutTime = 1;
  float timeToPass1 = 0.85f;
  bool didPass1 = false;
  float timeToImpactFX = 1.3f;
  bool didImpactFX = false;
  float timeToPass2 = 1.0f;
  bool didPass2 = false;
  float timeToPass3 = 1.5f;
  bool didPass3 = false;
  float timeToReset = 2.0f;
  bool didReset = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Lob(float modelRise, Engine::TweenEase ease, float delay);
  void FlattenToYaw(Engine::Transform* node) const;
};
