#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"
#include "skills/SkillScript.h"

namespace Engine {
class RenderComponent;
}

// The hero turns into a spirit: invincible and unable to start skills, wearing the spirit look
// with a buff, while a burst grows and shrinks at the start and at the end of the form.
class GhostEmperorSpiritForm : public SkillScript {
 public:
  enum class SkillState { Activation = 0, SkillPass1 = 1, SkillPass2 = 2, Finished = 3 };
  static constexpr float activationTime = 1.0f;

  GhostEmperorSpiritForm();
  void Reflect(Engine::Reflector& r) override;

  void UpdateEffectScale(Engine::Vector3 scale);
  void DismissEffect();

  bool didEffect = false;
  std::vector<float> effectDuration;
  Engine::Ref<Engine::GameObject> spriteEffect;
  std::vector<Engine::MaterialPtr> spiritMaterial;
  Engine::Ref<Engine::Transform> spriteEffectPivot;
  Engine::MaterialPtr standardMaterial;
  Engine::Ref<Engine::RenderComponent> shadow;
  Engine::Vector3 disposePosition{5000, -5000, 5000};
  SkillState state = SkillState::Activation;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void Burst();
  void SkillPass1();
  void SkillPass2();
  void Wear(const Engine::MaterialPtr& material);
  void SetShadow(bool on);
  std::vector<Engine::MaterialDescription> spiritMaterialDescriptions_;
};
