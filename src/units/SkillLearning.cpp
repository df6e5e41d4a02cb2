/*
 * Works out from slot, learned level and hero level alone whether a skill may rise, keeping no
 * state of its own.
 */
#include "units/SkillLearning.h"

#include "localization/Strings.h"

namespace SkillLearning {

bool RuleAllows(int slot, int learned, int heroLevel) {
  if (slot == kUltimateSlot) return learned <= 5 && heroLevel >= 5 * learned + 5;
  return learned <= 7 && heroLevel >= 2 * learned + 1;
}

bool CanLearn(int slot, int learned, int heroLevel, int skillPoints) {
  return skillPoints > 0 && RuleAllows(slot, learned, heroLevel);
}

int MaxLevel(int slot) { return slot == kUltimateSlot ? kUltimateMaxLevel : kBasicMaxLevel; }

// Levels 0 and 1 share index 0, so an unlearned skill never yields -1; level 3 gives 2.
int IndexLevelFor(int learned) { return learned < 2 ? 0 : learned - 1; }

std::string PointsLeftMessage(int pointsLeft) {
  if (pointsLeft < 1) return {};
  return std::to_string(pointsLeft) + Strings::EVENT_FEEDBACK_INCREASE_SKILL_LEVEL.str();
}

}  // namespace SkillLearning
