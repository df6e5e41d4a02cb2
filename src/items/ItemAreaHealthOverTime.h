#pragma once

#include "items/ItemAreaScript.h"

// The item's effects on the units of the area around the user 0.2 s after use and then every
// second until the use ends.
class ItemAreaHealthOverTime : public ItemAreaScript {
 public:
  void ActivateSkill(int indexSkill);
  void SetTarget(Engine::Transform* targ);
  void UnsetTarget(Engine::Transform* targ);
  void SkillPass1();
  void SkillPass2();
  void ResetScript();
};
