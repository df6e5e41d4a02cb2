#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/HomingShot.h"
#include "skills/SkillScript.h"

// What the Soultaker's two thrown skills share: a wind-up with its sound, the shot released from
// the hero's hand at the aimed enemy (the hero is released with it), its flight and the hit.
// Without a living aimed enemy the use ends at once with its cooldown.
class SoultakerShot : public SkillScript {
 public:
  enum class SkillPass { Activated = 0, SkillPass1 = 1, SkillPass2 = 2, SkillPass3 = 3 };
  static constexpr float kSpeed = 6;

  SoultakerShot();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();

  Engine::Ref<Engine::Transform> heroTransform;
  int skillIndex = -1;
  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::GameObject> shot;
  bool didShot = false;
  float minDistance = 0.5f;
  std::vector<float> effectDuration;
  Engine::Ref<Engine::GameObject> hitEffect;
  Engine::Ref<Engine::Transform> attackPivot;
  float speed = kSpeed;
  float fSkillPassDuration = 0;
  SkillPass currentPass = SkillPass::Activated;
  bool bActivateSound = false;
  float timeActivated = 0.1f;
  float timeSkillPass1 = 0.3f;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;

  // The script's own start, once the target is known.
  virtual void OnShotStart() {}
  // Where the shot strikes the target.
  virtual Engine::Vector3 HitPoint() const;
  virtual void OnHit() = 0;
  // After the flight, every frame before the pass timer grows.
  virtual void AfterHit() {}
  bool hitSoundLoops = false;
  // The wind-up's moments are passed when reached, not only when exceeded.
  bool windUpOnReach = false;

 private:
  void Fly();
  bool Passed(float threshold) const;
};
