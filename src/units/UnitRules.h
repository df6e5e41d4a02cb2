#pragma once

#include <string>
#include <string_view>

// Rules of a unit's play that every kind of unit component applies the same way.
namespace UnitRules {

// A blow (`damage` below 0) against armour: floor(armour) + the armour buff is taken off it, but
// negative armour never adds damage, and every blow takes at least 1 hit point.
int ThroughArmour(int damage, float armor, int armorBuff);

// The movement stat above the cap counts half.
float CappedMovement(float movement, float cap);

// The graph states in which the skill buttons stay grey. Graphs name the dying state both ways.
inline constexpr std::string_view kSkillBlockingStates[] = {"Skill", "Skill Anticipation", "Dead", "ZeroHP",
                                                            "Zero HP", "Stun"};
bool BlocksSkills(const std::string& state);

// May a unit start a skill? The player's hero when the slot is ready and its graph is neither
// aiming nor casting; any other unit when its graph is neither aiming, casting nor attacking and
// none of its slots is being aimed or used.
bool CanUseSkill(bool player, const std::string& state, bool slotReady, bool slotBusy);

// One physics step of a slot's cooldown: done once the progress has reached the length (the
// progress starts again from 0); else, while the speed factor is above 0, it grows by the step
// times the factor.
struct CooldownStep {
  bool done = false;
  bool advanced = false;
  float fill = 0;  // progress over length once advanced (full for a length of 0)
};
CooldownStep AdvanceCooldown(float& progress, float length, float factor, float dt);

// The stats that follow a change of level or buffs, in their order: view range, attack range,
// maximum hit points, damage, movement, the level label.
template <typename Unit>
void RefreshStats(Unit& unit) {
  unit.RefreshViewAndChaseRange();
  unit.RefreshAttackRange();
  unit.RefreshHpMax();
  unit.RefreshDamage();
  unit.RefreshMovement();
  unit.RefreshLevelLabel();
}

}  // namespace UnitRules
