#pragma once

#include <vector>

#include "skills/SkillScript.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

// An aura round the hero that marks the allies entering it with a pair of effects and
// strengthens them through the framework; allies leave it, and the aura ends, no stronger than
// their maximum hit points.
class PhoenixFlameOfHope : public SkillScript {
 public:
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* DEACTIVATE = "Deactivate";

  PhoenixFlameOfHope() { parking = disposePosition; }
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void Debuff();
  void SetTarget(Engine::Transform* unit);
  void UnsetTarget(Engine::Transform* unit);
  void DeactiveBirds();
  // Hit points above the maximum come down to it, with the unit's health bar restarted.
  static void Cap(AttributesController* unit);

  int skillIndex = -1;
  Engine::Vector3 disposePosition{0, -5000, 0};
  std::vector<float> buffDuration;
  Engine::Ref<Engine::Animation> explosion;
  Engine::Ref<Engine::Transform> effect;
  std::vector<Engine::MaterialPtr> effectTexture;
  Engine::MaterialPtr standardTexture;
  std::vector<Engine::Ref<Engine::Transform>> FXTargets, FX2Targets;
  int fxIndex = 0;
  std::vector<Engine::Ref<Engine::Transform>> lstHeroes;
  bool didDebuff = false;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 0.5f;
  bool didPass1 = false;
  bool didPass2 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  bool Listed(const Engine::Transform* unit) const;
  void ReturnPairs(const Engine::Transform* from);
  std::vector<Engine::MaterialDescription> effectTextureDescriptions_;
};
