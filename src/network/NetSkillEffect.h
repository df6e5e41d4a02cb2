#pragma once

#include <vector>

#include "network/NetAttributesController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/EffectReach.h"

namespace Engine {
class GameObject;
}
class NetSkill;

// One effect of a networked skill, under its child "Effects": values per level, and the buffs and
// effects over time it puts on units through their NetAttributesController. Direct damage, one-shot
// heals and stuns are not applied by the networked effects.
class NetSkillEffect : public Engine::Behaviour {
 public:
  using typeTarget = EffectTarget;
  static constexpr const char* TAG_HERO = "Hero";
  // The process-wide counter of networked effects: each takes the next id when it starts.
  static inline int global_effect_index = 0;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  void ApplyEffectBuffAgent(Engine::GameObject* unit);
  void ApplyHealthOverTimeAgent(Engine::GameObject* unit);
  void ApplyHealthOverTime();
  void InEffectRange(Engine::GameObject* unit);
  void OutOfEffectRange(Engine::GameObject* unit);
  void RemoveBuff(Engine::GameObject* unit);
  void ApplyEffectCurrent() {}
  void ApplyEffectBuff() {}
  void ApplyEffectCurrentAgent(Engine::GameObject* unit) {}
  void StunEffect(Engine::GameObject* unit) {}

  Engine::Ref<NetSkill> skill;
  bool affectHeroes = true, affectMinions = true, affectStructures = false;
  typeTarget targetType = typeTarget::CasterOnly;
  bool ignoreCaster = false;
  NetAttributesController::BuffType buffType = NetAttributesController::BuffType::None;
  NetAttributesController::EffectManagement effectManagement = NetAttributesController::EffectManagement::Aura;
  bool StunTarget = false;
  std::vector<float> stunDuration, effectHealthValue, effectBuffValue;
  std::vector<float> effectHealthValueIncreasePerApplication = std::vector<float>(8, 0.0f);
  std::vector<float> effectDuration = std::vector<float>(8, 0.0f);
  std::vector<float> applicationIntervals = std::vector<float>(8, 0.0f);
  std::vector<int> applicationTimes = std::vector<int>(8, 1);
  bool isHealthOverTime = false;
  bool applyBeforeFirstInterval = true;
  bool ignoreArmor = true;
  bool ignoreInvincibility = false;
  bool isStackable = true;
  int redSideLayer = -1, blueSideLayer = -1, layer = 0;
  Engine::Ref<NetAttributesController> agentAttributes;
  int effectID = -1;
  std::vector<Engine::Ref<Engine::GameObject>> team;

 private:
  enum class Form { Buff, OverTime };
  // The unit's NetAttributesController when the effect reaches it, else null.
  NetAttributesController* Filter(Form form, Engine::GameObject* unit);
  Engine::GameObject* caster() const;
  int casterIndex() const;
  int level() const;
};
