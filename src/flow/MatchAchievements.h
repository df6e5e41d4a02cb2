#pragma once

#include <array>
#include <string>

class GameCenterAchievementData;

// The achievements a match can advance, each with its name in the game-service id table
// (content/settings/services.json), its save key and the amount that completes it; its text is
// the name the game-service screen shows (`AchievementTitles`).
struct MatchAchievement {
  const char* idName;
  const std::string& saveKey;
  float target;

  // The record GameCenter checks, at `current` of the target.
  GameCenterAchievementData Record(float current) const;
};

class MatchAchievements {
 public:
  using Four = std::array<MatchAchievement, 4>;
  using Eight = std::array<MatchAchievement, 8>;

  // Lifetime kill totals.
  static const Four& Minions();
  static const Four& Heroes();
  static const Four& Towers();
  static const std::array<MatchAchievement, 2>& Gold();
  // Won on boss stage 5, 10, 15, 20, 25, 30, 31, 32 in turn, and the same with both secondary
  // objectives met.
  static const Eight& Bosses();
  static const Eight& BossesAllObjectives();
  static const MatchAchievement& Dominance();
  static const MatchAchievement& Invincibility();
  // The boss entry of a stage id; -1 for a stage without a boss.
  static int BossIndex(int stageId);
};
