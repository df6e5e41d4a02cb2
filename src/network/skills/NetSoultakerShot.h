#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "skills/HomingShot.h"

// What the Soultaker's two networked thrown skills share: the opponent taken at activation (the
// use ends at once, with no cooldown call, without a living one), the wind-up with its sound, the
// shot from the hero's attack pivot and its flight, which has no time limit but ends the use when
// its target is gone.
class NetSoultakerShot : public NetSkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1 = 1, SkillPass2 = 2, SkillPass3 = 3 };

  void Reflect(Engine::Reflector& r) override;
  void PlaySound();
  void SkillPass1();

  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::Transform> shot;
  bool didShot = false;
  float minDistance = 0.5f;
  std::vector<float> effectDuration;
  Engine::Ref<Engine::Transform> hitEffect, attackPivot;
  float speed = 6;
  SkillPass currentPass = SkillPass::Activated;
  float fSkillPassDuration = 0;
  bool bActivateSound = false;
  float timeActivated = 0.1f, timeSkillPass1 = 0.3f;

 protected:
  NetSoultakerShot();
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;

  // The script's clip and its own start, before the opponent is taken.
  virtual void OnShotStart() = 0;
  // Where the shot strikes the target.
  virtual Engine::Vector3 HitPoint() const;
  virtual void OnHit() = 0;
  // Every frame after the flight.
  virtual void AfterHit() {}
  bool hitSoundLoops = false;
  // The wind-up's moments pass when reached rather than when exceeded.
  bool windUpOnReach = false;

 private:
  bool Passed(float threshold) const;
  void Fly();
};
