#pragma once

#include "items/ItemScript.h"

// A heal and a buff in an area after a short delay; the slot cools for the whole effect and a
// tenth of a second.
class ItemHealthAndBuff : public ItemScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void SkillPass2();
  void ResetScript();

  Engine::Ref<Engine::GameObject> FX1, FX2;
  float delayToActivate = 0.25f;

 protected:
  std::vector<Engine::GameObject*> TintedVisuals() const override { return {FX1.get(), FX2.get()}; }
};
