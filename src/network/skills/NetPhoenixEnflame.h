#pragma once

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"

// The Sunbird's homing fireball on a networked device: the hero faces the aim's opponent and
// throws a shot that follows it; on the hit a fire effect and a spinning ring ride on the target
// with a burn loop on the target's own source, then shrink away and end the use. Without an
// opponent the use ends at once. The cooldown call is made at activation.
class NetPhoenixEnflame : public NetSkillScript {
 public:
  NetPhoenixEnflame();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void FinishSkill();
  void DismissEffect();
  void DismissTrail();
  // No caller: the frame step raises the same flag at timeToFinish.
  void Finished();

  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::Transform> shot, trail;
  bool didShot = false;
  float speed = 0.2f;  // per frame at 60 frames a second
  float minDistance = 0.5f;
  Engine::Ref<Engine::Transform> fireEffect;
  Engine::Vector3 fireEffectOriginalScale{1, 1, 1};
  float overtimeDuration = 5;
  float timerOvertimeDuration = 0;
  Engine::Ref<Engine::Transform> spinningFire;
  Engine::Vector3 spinningFireOriginalScale{1, 1, 1};
  Engine::Ref<Engine::Transform> enflameHit;
  bool doingDamage = false;
  float tweenScaleTimer = 0.5f;
  Engine::Ref<NetAttributesController> targetAttributes;
  float timeToPass1 = 0.6f;
  bool didPass1 = false;
  float timeToFinish = 0.8f;
  bool didFinish = false;
  float timeToSkill = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void FlyShot();
  void ParkShot();
  // Stops the burn loop only while the target's source still holds it.
  void StopBurnLoop();
  void ParkEffect(Engine::Transform* effect);
};
