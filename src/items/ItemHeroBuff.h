#pragma once

#include <vector>

#include "items/ItemScript.h"

// A buff on the user hero for `timeToFinish` seconds, removed by the last pass.
class ItemHeroBuff : public ItemScript {
 public:
  void Reflect(Engine::Reflector& r) override;

  void ActivateSkill(int indexSkill);
  void SkillPass1();
  void SkillPass2();
  void ResetScript();

  std::vector<Engine::Ref<Engine::GameObject>> FX;

 protected:
  void OnAwake() override;
  std::vector<Engine::GameObject*> TintedVisuals() const override;
};
