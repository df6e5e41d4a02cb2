#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
class SkillEffect;
class SkinAttributes;

// Applies a fixed set of skill effects (those under its child "Effects") to a unit without a
// skill being cast: skin buffs, match buffs, rewarded-video buffs.
class IndependentBuffApplier : public Engine::Behaviour {
 public:
  void Awake() override;
  // `layer` -1 means the side of the effect's own skill.
  void ApplyEffectBuffAgent(Engine::GameObject* unit, int layer);
  void RemoveBuff(Engine::GameObject* unit);

  // Installs the skins' buff sets: the applier on a skin's object buffs the skin's wearer.
  static void InstallSkinBuffs();
  static void ApplySkinBuffs(SkinAttributes& skin, Engine::GameObject* target);

  std::vector<Engine::Ref<SkillEffect>> effects;

 private:
  void CollectEffects();
  bool collected_ = false;
};
