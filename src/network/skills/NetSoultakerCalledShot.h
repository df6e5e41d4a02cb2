#pragma once

#include "network/skills/NetSoultakerShot.h"

// The Soultaker's aimed shot on a networked device: the shot flies at the opponent and, on the
// hit, a paralyse effect sits under its feet for the level's time.
class NetSoultakerCalledShot : public NetSoultakerShot {
 public:
  float timeSkillPass3 = 0;
  float timeToFinish = 0.2f;
  Engine::Ref<Engine::Transform> paralyzeEffect;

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
