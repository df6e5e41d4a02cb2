#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

namespace Engine {
class RenderComponent;
}

// The Ghost Emperor's spirit on a networked device: for the level's time the hero wears the spirit
// material of its skin, casts no shadow, is invincible and uses no skills.
class NetGhostEmperorSpiritForm : public NetSkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1, SkillPass2, Finished };
  static constexpr float activationTime = 1;

  NetGhostEmperorSpiritForm();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void FinishSkill();
  void UpdateEffectScale(Engine::Vector3 scale);
  void DismissEffect();

  std::vector<float> effectDuration;
  std::vector<Engine::MaterialPtr> spiritMaterial;
  Engine::Ref<Engine::Transform> spriteEffect, spriteEffectPivot;
  Engine::MaterialPtr standardMaterial;
  Engine::Ref<Engine::RenderComponent> shadow;
  float timeInSkill = 0;
  SkillState state = SkillState::Activation;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void GrowAndDismiss();
  void Wear(const Engine::MaterialPtr& material);
  std::vector<Engine::MaterialDescription> spiritMaterialDescriptions_;
};
