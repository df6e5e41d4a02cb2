#pragma once

#include "items/ItemAreaScript.h"

// An aura around the user until the use ends: the effects reach units only through the lasting
// area's collector; the script shows the visuals and ends the aura by parking the area.
class ItemAreaBuff : public ItemAreaScript {
 public:
  void ActivateSkill(int indexSkill);
  void SetTarget(Engine::Transform* targ);
  void UnsetTarget(Engine::Transform* targ);
  void SkillPass1();
  void SkillPass2();
  void ResetScript();

 protected:
  void OnAwake() override;
};
