/*
 * Filters units and picks the side for a skill effect.
 */
#include "units/EffectReach.h"

#include "platform/engine/GameObject.h"

bool EffectReach::Admits(const Engine::GameObject& unit, const Engine::GameObject* caster) const {
  // With ignoreCaster set on a CasterOnly effect, these two rules together admit nobody.
  if (ignoreCaster && &unit == caster) return false;
  if (targetType == EffectTarget::CasterOnly && &unit != caster) return false;
  if (unit.CompareTag("Hero") && !affectHeroes) return false;
  if (unit.CompareTag("Minion") && !affectMinions) return false;
  if ((unit.CompareTag("Tower") || unit.CompareTag("Nexus")) && !affectStructures) return false;
  return true;
}

int EffectReach::Side(int casterLayer, int blueSide, int redSide) const {
  // A caster on any layer but blueSide counts as red here, so its enemy is blue.
  if (targetType == EffectTarget::EnemyTeam) return casterLayer == blueSide ? redSide : blueSide;
  return casterLayer;
}
