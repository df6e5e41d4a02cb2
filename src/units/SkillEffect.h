#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "units/EffectReach.h"
#include "units/UnitTypes.h"

namespace Engine {
class GameObject;
}
class AttributesController;
class Skill;

// One effect of a skill, or of a holder without a skill: an instant change of hit points with an
// optional stun, a buff, or a heal or damage over time, with values per skill level.
class SkillEffect : public Engine::Behaviour {
 public:
  using typeTarget = EffectTarget;
  static constexpr const char* TAG_HERO = "Hero";

  static int nextEffectIndex() { return global_effect_index; }

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  void ApplyEffectCurrent(AttributesController* origin);
  void ApplyHealthOverTime(AttributesController* origin);
  void ApplyEffectBuff();
  void ApplyEffectCurrentAgent(Engine::GameObject* unit, AttributesController* origin);
  void ApplyHealthOverTimeAgent(Engine::GameObject* unit, AttributesController* origin);
  // `layer` is the side the unit must be on; -1 takes the caster's.
  void ApplyEffectBuffAgent(Engine::GameObject* unit, int layer);
  void InEffectRange(Engine::GameObject* unit, AttributesController* origin);
  void OutOfEffectRange(Engine::GameObject* unit);
  void RemoveBuff(Engine::GameObject* unit);
  void StunEffect(AttributesController* unit);

  Engine::Ref<Skill> skill;
  bool affectHeroes = true, affectMinions = true, affectStructures = false;
  bool ignoreLayer = false;
  typeTarget targetType = typeTarget::CasterOnly;
  bool ignoreCaster = false;
  BuffType buffType = BuffType::None;
  BuffCalculationType calculationType = BuffCalculationType::RawBonus;
  EffectManagement effectManagement = EffectManagement::Aura;
  bool StunTarget = false;
  std::vector<float> stunDuration;
  std::vector<float> effectHealthValue;
  std::vector<float> effectHealthValueIncreasePerApplication = std::vector<float>(8, 0.0f);
  std::vector<float> effectBuffValue;
  std::vector<float> effectDuration;
  std::vector<int> applicationTimes = std::vector<int>(8, 1);
  std::vector<float> applicationIntervals = std::vector<float>(8, 0.0f);
  bool isHealthOverTime = false;
  bool applyBeforeFirstInterval = true;
  bool ignoreArmor = true;
  bool ignoreInvincibility = false;
  bool isStackable = true;
  int redSideLayer = -1, blueSideLayer = -1;
  int layer = 0;
  Engine::Ref<AttributesController> agentAttributes;
  int effectID = -1;
  std::vector<Engine::Ref<Engine::GameObject>> team;

 private:
  enum class Form { Instant, OverTime, Buff };
  void ApplyToList(Form form, AttributesController* origin);
  void ApplyForm(Form form, Engine::GameObject* unit, AttributesController* origin, int layerArg);
  // The unit's controller when it passes the filters of `form`, else null.
  AttributesController* Filter(Form form, Engine::GameObject* unit, int layerArg);
  Engine::GameObject* caster() const;
  int casterLayer() const;
  EffectReach reach() const;
  int levelIndex() const;
  static inline int global_effect_index = 0;
};

// Lists the SkillEffects below it, for scripts that address their effects one by one.
class SkillEffectManager : public Engine::Behaviour {
 public:
  void Start() override;
  std::vector<Engine::Ref<SkillEffect>> skillEffects;
};
