/*
 * Stateless arithmetic and state checks for units; the one thing written outside a function is the
 * cooldown progress its caller passes in by reference.
 */
#include "units/UnitRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace UnitRules {

int ThroughArmour(int damage, float armor, int armorBuff) {
  int h = damage;
  // A blow of -50 against armour 12.7 and a buff of 3 becomes -50 + 12 + 3 = -35. Armour 80 gives
  // 30, cut to 0 and then set to -1. With armour -10 the sum is -60, below the blow, so -50
  // stands.
  const int r = h + static_cast<int>(std::floor(armor)) + armorBuff;
  if (r >= h) h = std::min(r, 0);
  if (h >= 0) h = -1;
  return h;
}

// With a cap of 10, a movement of 14 becomes 10 + 4 * 0.5 = 12.
float CappedMovement(float movement, float cap) { return movement > cap ? cap + (movement - cap) * 0.5f : movement; }

bool BlocksSkills(const std::string& state) {
  return std::find(std::begin(kSkillBlockingStates), std::end(kSkillBlockingStates), state) !=
         std::end(kSkillBlockingStates);
}

bool CanUseSkill(bool player, const std::string& state, bool slotReady, bool slotBusy) {
  if (player) return slotReady && state != "Skill" && state != "Skill Anticipation";
  if (state == "Skill" || state == "Attack" || state == "Skill Anticipation") return false;
  return !slotBusy;
}

CooldownStep AdvanceCooldown(float& progress, float length, float factor, float dt) {
  CooldownStep step;
  // Completion is reported on the call after the length is reached: length 1, factor 1 and steps
  // of 0.5 give fills 0.5 and 1.0, then done on the third call. A factor of 0 holds back progress
  // but not this completion.
  if (progress >= length) {
    progress = 0;
    step.done = true;
  } else if (factor > 0) {
    progress += dt * factor;
    step.advanced = true;
    step.fill = length > 0 ? progress / length : 1.0f;
  }
  return step;
}

}  // namespace UnitRules
