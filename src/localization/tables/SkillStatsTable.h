#pragma once

#include "localization/Strings.h"

// The per-level skill statistics, shared by every language table: the values are the same texts in
// every language; only the line names (the stat-name fields) differ. Each build makes new arrays.
class SkillStatsTable : public Strings {
 public:
  static constexpr int kHeroesWithOwnStats = 14;  // Alice (14) shares other heroes' skills

  // Builds the four stat arrays of each hero from `firstHero` to `lastHero` (hero numbers), in field order.
  static void BuildHeroStats(int firstHero, int lastHero);

  // Alice's skills are other heroes' skills: her fields take the same text and array objects.
  static void ShareAliceSkills();
};
