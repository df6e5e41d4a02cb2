#pragma once

#include <vector>

#include "items/ItemScript.h"

// One heal in an area 0.2 s after use; the slot is ready again after a second, whatever the
// effect's own length.
class ItemHealth : public ItemScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void SkillPass2();
  void ResetScript();

  std::vector<Engine::Ref<Engine::GameObject>> FX;

 protected:
  std::vector<Engine::GameObject*> TintedVisuals() const override;
};
