#pragma once

#include <string>

// The rule by which a hero's skill points buy skill levels, for every kind of hero slot list:
// slots 0 to 2 up to level 8, the next level at hero level 2L + 1 (1, 3, 5 ... 15); slot 3, the
// ultimate, up to level 6, at hero levels 5, 10 ... 30 (5L + 5).
namespace SkillLearning {

inline constexpr int kUltimateSlot = 3;
inline constexpr int kBasicMaxLevel = 8;
inline constexpr int kUltimateMaxLevel = 6;
// Each ultimate level moves the hero level at which the next may be learned.
inline constexpr int kUltimateLevelStep = 5;

// May a slot at level `learned` go one up on a hero of `heroLevel`?
bool RuleAllows(int slot, int learned, int heroLevel);
// The same, with a point to spend.
bool CanLearn(int slot, int learned, int heroLevel, int skillPoints);
int MaxLevel(int slot);
// The level index (into a skill's per-level values) of a skill put into a slot at `learned`.
int IndexLevelFor(int learned);
// The message once a point was spent, `pointsLeft` remaining; none when no point remains.
std::string PointsLeftMessage(int pointsLeft);

}  // namespace SkillLearning
