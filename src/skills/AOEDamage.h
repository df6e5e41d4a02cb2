#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Routine.h"
#include "skills/SkillScript.h"

// A plain area hit: the area is placed at once and, after two fixed waits, the skill's effects
// hit the units collected in it. The Giant's area skills run on the same two waits.
class AOEDamage : public SkillScript {
 public:
  AOEDamage() { kinematicOnStart = false; }

  void Reflect(Engine::Reflector& r) override;

  virtual void SkillPass1();
  virtual void SkillPass2();
  void PlaySound(int index);

  Engine::Vector3 targetPosition;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 1.25f;

 protected:
  void OnActivate() override;
  // An ended use ends its waits too: a stun or death mid-cast deals no late hit.
  void OnReset() override;
  void RecordAim();

 private:
  Engine::Routine SkillRoutine();
  Engine::Coroutine routine_;
  bool inRoutineEnd_ = false;
};
