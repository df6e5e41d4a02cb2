#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
class SkillEffect;

// Applies a fixed set of skill effects (those under its child "Effects") to a unit without a
// skill being cast: skin buffs, match buffs, rewarded-video buffs.
class IndependentBuffApplier : public Engine::Behaviour {
 public:
  void Awake() override;
  // `layer` -1 means the side of the effect's own skill.
  void ApplyEffectBuffAgent(Engine::GameObject* unit, int layer);
  void RemoveBuff(Engine::GameObject* unit);

  std::vector<Engine::Ref<SkillEffect>> effects;

 private:
  void CollectEffects();
  bool collected_ = false;
};
