#pragma once

#include "platform/base/Vector.h"
#include "skills/SoultakerShot.h"

// A knife at the aimed enemy: the hit damages it and paralyses it for the level's time, shown
// by an effect at its feet; the cooldown starts when that time is over.
class SoultakerCalledShot : public SoultakerShot {
 public:
  float CurrentEffectDuration() const { return LevelValue(effectDuration); }

  Engine::Ref<Engine::Transform> myTransform;
  Engine::Vector3 disposePosition{0, -5000, 0};
  Engine::Ref<Engine::GameObject> paralyzeEffect;
  float timeSkillPass3 = 0;
  float timeToFinish = 0.2f;

 protected:
  void OnStartMe() override;
  void OnShotStart() override;
  Engine::Vector3 HitPoint() const override;
  void OnHit() override;
  void AfterHit() override;
  void OnReset() override;

 private:
  void ParkParalyzeEffect();
};
