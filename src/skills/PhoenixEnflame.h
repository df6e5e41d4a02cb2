#pragma once

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// A homing fireball at the aimed enemy; on the hit the skill object stands on it as a lasting
// area that burns what it reaches for `overtimeDuration`, while two fire effects hang on it.
class PhoenixEnflame : public SkillScript {
 public:
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* DEACTIVATE = "Deactivate";

  PhoenixEnflame() {
    parking = disposePosition;
    placeOnStart = targetsOnStart = false;
  }
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void SkillPass1();
  void SkillPass2();
  void Finished();
  void FinishSkill();
  void DismissTrail();
  void DismissEffect();

  int skillIndex = -1;
  Engine::Vector3 disposePosition{0, -5000, 0};
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<AttributesController> targetAttributes;
  Engine::Ref<Engine::Transform> shot, trail;
  bool didShot = false;
  float speed = 0.2f;  // per frame at 60 frames a second
  float minDistance = 0.5f;
  Engine::Ref<Engine::Transform> fireEffect, spinningFire;
  Engine::Vector3 fireEffectOriginalScale{1, 1, 1}, spinningFireOriginalScale{1, 1, 1};
  Engine::Ref<Engine::Transform> enflameHit;
  float overtimeDuration = 5;
  float timerOvertimeDuration = 0;
  bool doingDamage = false;
  float scaleTweenTime = 0.5f;
  float timeToPass1 = 0.6f;
  float timeToFinish = 0.8f;
  bool didPass1 = false;
  bool didFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FlyShot();
  void ParkShot();
  void StopBurnSound();
  void ParkEffect(Engine::Transform* effect);
};
