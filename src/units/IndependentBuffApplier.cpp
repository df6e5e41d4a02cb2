/*
 * Gathers the skill effects under the "Effects" child once and forwards apply and remove calls to
 * them.
 */
#include "units/IndependentBuffApplier.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/SkillEffect.h"

void IndependentBuffApplier::Awake() { CollectEffects(); }

void IndependentBuffApplier::CollectEffects() {
  if (collected_) return;
  // Effects put under the child after this first pass are not picked up.
  collected_ = true;
  effects.clear();
  if (Engine::Transform* holder = transform()->Find("Effects")) {
    for (SkillEffect* effect : holder->gameObject()->GetComponentsInChildren<SkillEffect>(true)) effects.emplace_back(effect);
  }
}

void IndependentBuffApplier::ApplyEffectBuffAgent(Engine::GameObject* unit, int layer) {
  // Covers a call that arrives before Awake.
  CollectEffects();
  // A copy, so an effect that changes the list while being applied cannot invalidate the loop.
  const auto snapshot = effects;
  for (const auto& effect : snapshot) {
    if (effect) effect->ApplyEffectBuffAgent(unit, layer);
  }
}

void IndependentBuffApplier::RemoveBuff(Engine::GameObject* unit) {
  CollectEffects();
  const auto snapshot = effects;
  for (const auto& effect : snapshot) {
    if (effect) effect->RemoveBuff(unit);
  }
}
