/*
 * Relays one effect of a NetSkill to the units it may reach, as a buff, as health over time or as
 * both. Start finds the owning skill two levels up and draws the effectID under which the effect
 * is later ended. Each application to a unit goes through Filter, which checks the unit and the
 * level data, and then passes the values for the skill's current level to the unit's
 * NetAttributesController. Leaving the range and removing a buff skip Filter and use only the
 * effectID.
 */
#include "network/NetSkillEffect.h"

#include "network/NetSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace {

// For optional tables: with two entries and level index 2, the fallback is returned instead of
// reading past the end.
template <typename T>
T LevelValue(const std::vector<T>& values, int level, T fallback) {
  return level >= 0 && level < static_cast<int>(values.size()) ? values[level] : fallback;
}

// For tables an effect cannot do without; Filter turns the unit away when the level has no entry.
template <typename T>
bool HasLevel(const std::vector<T>& values, int level) {
  return level >= 0 && level < static_cast<int>(values.size());
}

}  // namespace

void NetSkillEffect::Reflect(Engine::Reflector& r) {
  r.Field("affectHeroes", affectHeroes);
  r.Field("affectMinions", affectMinions);
  r.Field("affectStructures", affectStructures);
  r.Field("targetType", targetType);
  r.Field("ignoreCaster", ignoreCaster);
  r.Field("buffType", buffType);
  r.Field("effectManagement", effectManagement);
  r.Field("StunTarget", StunTarget);
  r.Field("stunDuration", stunDuration);
  r.Field("effectHealthValue", effectHealthValue);
  r.Field("effectBuffValue", effectBuffValue);
  r.Field("effectHealthValueIncreasePerApplication", effectHealthValueIncreasePerApplication);
  r.Field("effectDuration", effectDuration);
  r.Field("applicationIntervals", applicationIntervals);
  r.Field("applicationTimes", applicationTimes);
  r.Field("isHealthOverTime", isHealthOverTime);
  r.Field("applyBeforeFirstInterval", applyBeforeFirstInterval);
  r.Field("ignoreArmor", ignoreArmor);
  r.Field("ignoreInvincibility", ignoreInvincibility);
  r.Field("isStackable", isStackable);
}

// Expects the hierarchy skill object, effects holder, effect. If a level is missing, skill stays
// unset, and then there is no caster and the level is 0.
void NetSkillEffect::Start() {
  Engine::Transform* effects = transform()->parent();
  if (Engine::Transform* skillObject = effects ? effects->parent() : nullptr) skill = skillObject->GetComponent<NetSkill>();
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  // Each started effect takes the next number, so two effects of the same skill can be told apart
  // on one unit.
  effectID = global_effect_index++;
}

Engine::GameObject* NetSkillEffect::caster() const { return skill ? skill->hero.get() : nullptr; }

// -1 stands for a caster that is missing or has no attributes.
int NetSkillEffect::casterIndex() const {
  const Engine::GameObject* self = caster();
  const auto* unit = self ? self->GetComponent<NetAttributesController>() : nullptr;
  return unit ? unit->matchIndex : -1;
}

int NetSkillEffect::level() const { return skill ? skill->indexLevel : 0; }

// Returns the unit's attributes if this form of the effect applies to it, otherwise null. On the
// way it stores layer and agentAttributes in the members, so these describe the last unit that got
// that far.
NetAttributesController* NetSkillEffect::Filter(Form form, Engine::GameObject* unit) {
  if (!unit) return nullptr;
  if (form == Form::Buff ? buffType == NetAttributesController::BuffType::None : !isHealthOverTime) return nullptr;
  const EffectReach reach{targetType, ignoreCaster, affectHeroes, affectMinions, affectStructures};
  const Engine::GameObject* self = caster();
  if (!reach.Admits(*unit, self)) return nullptr;
  // The side is worked out from the caster's layer, and the unit must be on exactly that layer to
  // pass.
  layer = reach.Side(self ? self->layer() : 0, blueSideLayer, redSideLayer);
  agentAttributes = unit->GetComponent<NetAttributesController>();
  if (!agentAttributes || unit->layer() != layer) return nullptr;
  // A buff needs both a value and a duration for the level; health over time needs only its value,
  // as its duration can fall back to 0.
  const bool levelled = form == Form::Buff ? HasLevel(effectBuffValue, level()) && HasLevel(effectDuration, level())
                                           : HasLevel(effectHealthValue, level());
  return levelled ? agentAttributes.get() : nullptr;
}

// Every value goes to the parameter of its meaning.
void NetSkillEffect::ApplyEffectBuffAgent(Engine::GameObject* unit) {
  NetAttributesController* attributes = Filter(Form::Buff, unit);
  if (!attributes) return;
  // Filter has checked this index against the value and duration tables, so they are read
  // directly; the tables it does not check go through LevelValue, with one application and an
  // interval of 0 as fallbacks.
  const int v = level();
  attributes->SetBuff(effectID, casterIndex(), gameObject(), buffType, effectBuffValue[v], effectManagement,
                      effectDuration[v], LevelValue(applicationTimes, v, 1), LevelValue(applicationIntervals, v, 0.0f),
                      applyBeforeFirstInterval, isStackable);
}

void NetSkillEffect::ApplyHealthOverTimeAgent(Engine::GameObject* unit) {
  NetAttributesController* attributes = Filter(Form::OverTime, unit);
  if (!attributes) return;
  const int v = level();
  attributes->SetHealthOverTime(effectID, casterIndex(), gameObject(), effectManagement, effectHealthValue[v],
                                LevelValue(effectHealthValueIncreasePerApplication, v, 0.0f),
                                LevelValue(applicationTimes, v, 1), LevelValue(applicationIntervals, v, 0.0f),
                                LevelValue(effectDuration, v, 0.0f), ignoreArmor, ignoreInvincibility,
                                applyBeforeFirstInterval, isStackable);
}

// Applies the effect to the units the skill has gathered for the targeted side. A caster-only
// effect goes straight to the caster and needs no list.
void NetSkillEffect::ApplyHealthOverTime() {
  if (!isHealthOverTime) return;
  if (targetType == typeTarget::CasterOnly) {
    ApplyHealthOverTimeAgent(caster());
    return;
  }
  if (!skill) return;
  const EffectReach reach{targetType, ignoreCaster, affectHeroes, affectMinions, affectStructures};
  const Engine::GameObject* self = caster();
  const auto* list = reach.Team(self ? self->layer() : 0, blueSideLayer, skill->blueTeam.get(), skill->redTeam.get());
  if (!list) return;
  team = *list;
  // The loop runs over its own copy, so changes to the skill's list or to team while the effect is
  // being applied cannot disturb it.
  const auto units = team;
  for (const auto& unit : units) ApplyHealthOverTimeAgent(unit.get());
}

// The two forms are independent, so a unit can receive both from one effect.
void NetSkillEffect::InEffectRange(Engine::GameObject* unit) {
  if (buffType != NetAttributesController::BuffType::None) ApplyEffectBuffAgent(unit);
  if (isHealthOverTime) ApplyHealthOverTimeAgent(unit);
}

// Not filtered, so the notice still gets through if the unit would no longer pass the checks, for
// example after a change of layer.
void NetSkillEffect::OutOfEffectRange(Engine::GameObject* unit) {
  if (auto* attributes = unit ? unit->GetComponent<NetAttributesController>() : nullptr) attributes->OutOfEffectRange(effectID);
}

void NetSkillEffect::RemoveBuff(Engine::GameObject* unit) {
  if (auto* attributes = unit ? unit->GetComponent<NetAttributesController>() : nullptr) attributes->RemoveBuff(effectID);
}
