#pragma once

#include "items/ItemAreaScript.h"

// An aura around the user until the use ends: the effects reach units only through the lasting
// area's collector; the script shows the visuals and ends the aura by parking the area.
class ItemAreaBuff : public ItemAreaScript {
 public:
  // Places the area once, at the first pass: no effect and no repeat.
  void SkillPass1() override;

 protected:
  void OnAwake() override;
  void ShowUseVisuals() override;
  void Rest() override;
};
