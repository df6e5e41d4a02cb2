#pragma once

#include "items/ItemScript.h"

// A heal over time in an area, renewed every second until the use ends.
class ItemHealthOverTime : public ItemScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void SkillPass2();
  void ResetScript();

  Engine::Ref<Engine::GameObject> FX1, FX2;

 protected:
  std::vector<Engine::GameObject*> TintedVisuals() const override { return {FX1.get(), FX2.get()}; }
};
