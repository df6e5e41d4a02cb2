#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Routine.h"
#include "skills/SkillScript.h"

// A plain area hit: the area is placed at once and, after two fixed waits, the skill's effects
// hit the units collected in it.
class AOEDamage : public SkillScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void PlaySound(int index);

  Engine::Vector3 targetPosition;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 1.25f;

 protected:
  void OnActivate() override;

 private:
  Engine::Routine TwoWaits();
};
