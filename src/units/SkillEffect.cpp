/*
 * Delivers a skill's effect to the units it may reach. The calls without a unit choose the caster
 * or a whole team, and the calls for one unit put it through Filter before its
 * AttributesController receives the health change, timed effect, buff or stun. Strengths and
 * durations come from lists indexed by the skill's zero-based level. The effectID given out in
 * Awake ties an applied buff or timed effect to its later removal, so Awake must run before the
 * effect is used.
 */
#include "units/SkillEffect.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/Skill.h"
#include "units/SkillSlots.h"

namespace {
// Guards the per-level lists, which may be shorter than the skill has levels: index 2 is inside a
// list of three values, while 3 and -1 are not.
template <typename T>
bool Inside(const std::vector<T>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size());
}

// The match is exact, including case and spaces, so a renamed graph state would become open to
// stuns.
bool CannotBeStunned(const std::string& state) {
  for (const char* blocked : {"Waiting Respawn", "Dead", "Zero HP", "Spawn", "Check Idle", "start"}) {
    if (state == blocked) return true;
  }
  return false;
}
}  // namespace

void SkillEffect::Reflect(Engine::Reflector& r) {
  r.Field("skill", skill);
  r.Field("affectHeroes", affectHeroes);
  r.Field("affectMinions", affectMinions);
  r.Field("affectStructures", affectStructures);
  r.Field("ignoreLayer", ignoreLayer);
  r.Field("targetType", targetType);
  r.Field("ignoreCaster", ignoreCaster);
  r.Field("buffType", buffType);
  r.Field("calculationType", calculationType);
  r.Field("effectManagement", effectManagement);
  r.Field("StunTarget", StunTarget);
  r.Field("stunDuration", stunDuration);
  r.Field("effectHealthValue", effectHealthValue);
  r.Field("effectHealthValueIncreasePerApplication", effectHealthValueIncreasePerApplication);
  r.Field("effectBuffValue", effectBuffValue);
  r.Field("effectDuration", effectDuration);
  r.Field("applicationTimes", applicationTimes);
  r.Field("applicationIntervals", applicationIntervals);
  r.Field("isHealthOverTime", isHealthOverTime);
  r.Field("applyBeforeFirstInterval", applyBeforeFirstInterval);
  r.Field("ignoreArmor", ignoreArmor);
  r.Field("ignoreInvincibility", ignoreInvincibility);
  r.Field("isStackable", isStackable);
}

void SkillEffect::Awake() {
  if (!skill) {
    Engine::Transform* up = transform()->parent();
    // Without an assigned skill the search goes exactly two levels up, to the grandparent. If
    // nothing is found there, the effect works without a caster and uses level index 0.
    if (up && up->parent()) skill = up->parent()->GetComponent<Skill>();
  }
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  // The counter is shared by all effects and only grows, so two effects of the same skill still
  // get different numbers: the first to wake takes 0, the next 1.
  effectID = global_effect_index++;
}

Engine::GameObject* SkillEffect::caster() const { return skill ? skill->hero.get() : nullptr; }

int SkillEffect::casterLayer() const {
  Engine::GameObject* c = caster();
  return c ? c->layer() : 0;
}

EffectReach SkillEffect::reach() const {
  return {targetType, ignoreCaster, affectHeroes, affectMinions, affectStructures};
}

int SkillEffect::levelIndex() const { return skill ? skill->indexLevel : 0; }

// This and ApplyHealthOverTime exclude each other through isHealthOverTime, so a caller may invoke
// both and only one acts.
void SkillEffect::ApplyEffectCurrent(AttributesController* origin) {
  if (!isHealthOverTime) ApplyToList(Form::Instant, origin);
}

void SkillEffect::ApplyHealthOverTime(AttributesController* origin) {
  if (isHealthOverTime) ApplyToList(Form::OverTime, origin);
}

void SkillEffect::ApplyEffectBuff() { ApplyToList(Form::Buff, nullptr); }

void SkillEffect::ApplyToList(Form form, AttributesController* origin) {
  if (targetType == typeTarget::CasterOnly) {
    ApplyForm(form, caster(), origin, -1);
    return;
  }
  // The team is taken afresh from the skill when the reach yields a list; otherwise the units
  // already in team are used.
  if (skill) {
    const auto* list = reach().Team(casterLayer(), blueSideLayer, skill->blueTeam.get(), skill->redTeam.get());
    if (list) team = *list;
  }
  if (form == Form::Instant && team.empty()) return;
  // The loop runs over a copy, so it stays valid if applying the effect to a unit leads to team
  // being replaced.
  const auto units = team;
  for (const auto& unit : units) {
    if (unit) ApplyForm(form, unit.get(), origin, -1);
  }
}

void SkillEffect::ApplyForm(Form form, Engine::GameObject* unit, AttributesController* origin, int layerArg) {
  if (form == Form::Instant) ApplyEffectCurrentAgent(unit, origin);
  else if (form == Form::OverTime) ApplyHealthOverTimeAgent(unit, origin);
  else ApplyEffectBuffAgent(unit, layerArg);
}

// Checks the cheap conditions first, then the reach rule, then the side. It is more than a query:
// it stores the unit's controller in agentAttributes, even for a unit then refused for its side,
// and an instant effect also records the side in layer.
AttributesController* SkillEffect::Filter(Form form, Engine::GameObject* unit, int layerArg) {
  if (!unit) return nullptr;
  if (form == Form::Instant && isHealthOverTime) return nullptr;
  if (form == Form::OverTime && !isHealthOverTime) return nullptr;
  if (form == Form::Buff && buffType == BuffType::None) return nullptr;
  const EffectReach rule = reach();
  if (!rule.Admits(*unit, caster())) return nullptr;
  int side = rule.Side(casterLayer(), blueSideLayer, redSideLayer);
  // A buff handed a side (an item's) reaches that side instead of its caster's.
  if (targetType != typeTarget::EnemyTeam && form == Form::Buff && layerArg >= 0) side = layerArg;
  if (form == Form::Instant) layer = side;
  agentAttributes = unit->GetComponent<AttributesController>();
  if (!agentAttributes) return nullptr;
  // The unit's layer must equal the side exactly. With side 8 a unit on layer 9 is refused, unless
  // the form is a buff and ignoreLayer is set.
  if (unit->layer() != side && !(form == Form::Buff && ignoreLayer)) return nullptr;
  return agentAttributes.get();
}

void SkillEffect::ApplyEffectCurrentAgent(Engine::GameObject* unit, AttributesController* origin) {
  AttributesController* attributes = Filter(Form::Instant, unit, -1);
  if (!attributes) return;
  const int v = levelIndex();
  // A missing or zero value sends no health change, yet the stun below can still apply, which
  // allows an effect that only stuns. Other values are rounded to whole points: 12.6 becomes 13.
  if (Inside(effectHealthValue, v) && effectHealthValue[v] != 0) {
    attributes->SetCurrentHealth(Engine::Mathf::RoundToInt(effectHealthValue[v]), ignoreArmor, ignoreInvincibility, origin);
  }
  if (StunTarget && Inside(stunDuration, v)) StunEffect(attributes);
}

void SkillEffect::ApplyHealthOverTimeAgent(Engine::GameObject* unit, AttributesController* origin) {
  AttributesController* attributes = Filter(Form::OverTime, unit, -1);
  if (!attributes) return;
  const int v = levelIndex();
  // Only the health value is required for the level. The other lists fall back to no increase, one
  // application, no interval and no duration.
  if (!Inside(effectHealthValue, v)) return;
  auto at = [v](const auto& values, auto fallback) { return Inside(values, v) ? values[v] : fallback; };
  attributes->SetHealthOverTime(effectID, origin, effectManagement, effectHealthValue[v],
                                at(effectHealthValueIncreasePerApplication, 0.0f), at(applicationTimes, 1),
                                at(applicationIntervals, 0.0f), at(effectDuration, 0.0f), ignoreArmor,
                                ignoreInvincibility, applyBeforeFirstInterval, isStackable);
}

void SkillEffect::ApplyEffectBuffAgent(Engine::GameObject* unit, int layerArg) {
  AttributesController* attributes = Filter(Form::Buff, unit, layerArg);
  if (!attributes) return;
  // The level is reduced to one byte: 0 to 255 stay as they are and -1 becomes 255, which the
  // check below refuses for any shorter list.
  const int v = skill ? static_cast<int>(static_cast<unsigned char>(skill->indexLevel)) : 0;
  // A buff needs both a value and a duration at this level; lacking either, nothing is applied.
  if (!Inside(effectBuffValue, v) || !Inside(effectDuration, v)) return;
  auto at = [v](const auto& values, auto fallback) { return Inside(values, v) ? values[v] : fallback; };
  attributes->SetBuff(effectID, gameObject(), buffType, calculationType, effectBuffValue[v], effectManagement,
                      effectDuration[v], at(applicationTimes, 1), at(applicationIntervals, 0.0f),
                      applyBeforeFirstInterval, isStackable);
}

// Both parts can act on the same unit, since a buff and a timed effect may be set together. An
// instant change is not applied on entering a range.
void SkillEffect::InEffectRange(Engine::GameObject* unit, AttributesController* origin) {
  if (buffType != BuffType::None) ApplyEffectBuffAgent(unit, -1);
  if (isHealthOverTime) ApplyHealthOverTimeAgent(unit, origin);
}

void SkillEffect::OutOfEffectRange(Engine::GameObject* unit) {
  if (!unit) return;
  // No filter runs on leaving, so the call still arrives if the unit has changed layer since the
  // effect was applied. The controller gets only the effectID to go by.
  if (auto* attributes = unit->GetComponent<AttributesController>()) attributes->OutOfEffectRange(effectID);
}

void SkillEffect::RemoveBuff(Engine::GameObject* unit) {
  if (!unit) return;
  if (auto* attributes = unit->GetComponent<AttributesController>()) attributes->RemoveBuff(effectID);
}

// Interrupts a running skill, then sends the unit's graph to its stun. Units that are invincible,
// invisible, on the Morto layer or in a blocked state are left alone.
void SkillEffect::StunEffect(AttributesController* unit) {
  if (!unit || unit->onMortoLayer() || unit->isInvincible || unit->isInvisible) return;
  const std::string state = unit->activeStateName();
  if (CannotBeStunned(state)) return;
  Engine::BehaviourGraph* graph = unit->behavior();
  if (!graph) return;
  if (state == "Skill" && unit->skillController) {
    // The graph's indexSkill names the slot being cast; an index outside the slots gives null and
    // no reset is sent.
    if (Engine::GameObject* slot = unit->skillController->skill(graph->GetInt("indexSkill"))) {
      slot->SendMessage("ResetScript", {}, Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  const int v = levelIndex();
  // The duration must be in the graph before the event, so that the stun finds it on entry. With
  // durations 1, 1.5 and 2, level index 1 sets stunTime to 1.5.
  if (Inside(stunDuration, v)) graph->SetFloat("stunTime", stunDuration[v]);
  graph->SendEvent("ToStun");
}

void SkillEffectManager::Start() {
  // Positions in the list follow the order of the search, so scripts that pick an effect by index
  // depend on how the children are arranged.
  for (SkillEffect* effect : GetComponentsInChildren<SkillEffect>(true)) skillEffects.emplace_back(effect);
}
