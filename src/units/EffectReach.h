#pragma once

namespace Engine {
class GameObject;
}

// Whom a skill effect reaches, for a match effect and its networked twin alike.
enum class EffectTarget { CasterOnly = 0, AllyTeam = 1, EnemyTeam = 2 };

struct EffectReach {
  EffectTarget targetType = EffectTarget::CasterOnly;
  bool ignoreCaster = false;
  bool affectHeroes = true, affectMinions = true, affectStructures = false;

  // The caster rules (never the caster itself when ignored; only the caster for a caster-only
  // effect), then the kinds by tag: "Hero", "Minion", and "Tower" or "Nexus" for structures.
  bool Admits(const Engine::GameObject& unit, const Engine::GameObject* caster) const;
  // The side an effect reaches: the other one of the caster's for an enemy effect (red when the
  // caster is blue, else blue), the caster's own otherwise.
  int Side(int casterLayer, int blueSide, int redSide) const;
  // The list an effect applies to among the skill's two side lists: its allies' (blue for a blue
  // caster) or its enemies'.
  template <typename List>
  List* Team(int casterLayer, int blueSide, List* blueTeam, List* redTeam) const {
    const bool casterBlue = casterLayer == blueSide;
    if (targetType == EffectTarget::AllyTeam) return casterBlue ? blueTeam : redTeam;
    if (targetType == EffectTarget::EnemyTeam) return casterBlue ? redTeam : blueTeam;
    return nullptr;
  }
};
