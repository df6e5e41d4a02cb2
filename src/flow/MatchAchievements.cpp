/*
 * Holds the fixed achievement tables of a match and turns an entry into the record for the game
 * service. The accessors return references to function-local statics, built on the first call and
 * kept until the program ends, so a caller can hold on to them. BossIndex links a stage id to a
 * row of the two boss tables, which is why its stage list and both tables must keep the same
 * order.
 */
#include "flow/MatchAchievements.h"

#include <algorithm>

#include "config/SaveKey.h"
#include "services/AchievementTitles.h"
#include "services/GameCenterAchievementData.h"
#include "services/ServicesSettings.h"

// The entry keeps no progress itself: the caller passes the running amount, and idName is looked
// up twice, once for the service id and once for the shown title. Minions()[1].Record(150) thus
// describes 150 of 300.
GameCenterAchievementData MatchAchievement::Record(float current) const {
  return GameCenterAchievementData(ServicesSettings::Id(idName), saveKey, current, target, AchievementTitles::Of(idName), true);
}

const MatchAchievements::Four& MatchAchievements::Minions() {
  // Targets rise from row to row, so one total can be measured against all four: 350 kills pass 20
  // and 300 but not 2000.
  static const Four list = {{
      {"achievement_legionary", SaveKey::ACHIEVEMENT_MINIONS_1, 20},
      {"achievement_centurion", SaveKey::ACHIEVEMENT_MINIONS_2, 300},
      {"achievement_legate", SaveKey::ACHIEVEMENT_MINIONS_3, 2000},
      {"achievement_general", SaveKey::ACHIEVEMENT_MINIONS_4, 10000},
  }};
  return list;
}

const MatchAchievements::Four& MatchAchievements::Heroes() {
  static const Four list = {{
      {"achievement_first_blood", SaveKey::ACHIEVEMENT_HEROES_1, 1},
      {"achievement_perfection", SaveKey::ACHIEVEMENT_HEROES_2, 8},
      {"achievement_death_the_multiverse_and_everything", SaveKey::ACHIEVEMENT_HEROES_3, 42},
      {"achievement_the_300", SaveKey::ACHIEVEMENT_HEROES_4, 300},
  }};
  return list;
}

const MatchAchievements::Four& MatchAchievements::Towers() {
  static const Four list = {{
      {"achievement_luddite", SaveKey::ACHIEVEMENT_TOWERS_1, 3},
      {"achievement_demolisher", SaveKey::ACHIEVEMENT_TOWERS_2, 20},
      {"achievement_ruiner", SaveKey::ACHIEVEMENT_TOWERS_3, 100},
      {"achievement_destroyer", SaveKey::ACHIEVEMENT_TOWERS_4, 500},
  }};
  return list;
}

const std::array<MatchAchievement, 2>& MatchAchievements::Gold() {
  static const std::array<MatchAchievement, 2> list = {{
      {"achievement_rich", SaveKey::ACHIEVEMENT_GOLD_1, 5000},
      {"achievement_millionaire", SaveKey::ACHIEVEMENT_GOLD_2, 25000},
  }};
  return list;
}

const MatchAchievements::Eight& MatchAchievements::Bosses() {
  // A target of 1 means a single win completes the row. The row number is what BossIndex returns:
  // stage 15 gives 2, the revolution row.
  static const Eight list = {{
      {"achievement_victor_time_trial", SaveKey::ACHIEVEMENT_BOSSMAP_1, 1},
      {"achievement_victor_onslaught", SaveKey::ACHIEVEMENT_BOSSMAP_2, 1},
      {"achievement_victor_revolution", SaveKey::ACHIEVEMENT_BOSSMAP_3, 1},
      {"achievement_victor_lone_huntress", SaveKey::ACHIEVEMENT_BOSSMAP_4, 1},
      {"achievement_victor_red_dusk", SaveKey::ACHIEVEMENT_BOSSMAP_5, 1},
      {"achievement_victor_no_defense", SaveKey::ACHIEVEMENT_BOSSMAP_6, 1},
      {"achievement_victor_emperors_challenge", SaveKey::ACHIEVEMENT_BOSSMAP_7, 1},
      {"achievement_victor_the_countess", SaveKey::ACHIEVEMENT_BOSSMAP_8, 1},
  }};
  return list;
}

const MatchAchievements::Eight& MatchAchievements::BossesAllObjectives() {
  // Same stage order as Bosses(), so one index serves both tables; moving a row in one means
  // moving it in the other and in kBossStages.
  static const Eight list = {{
      {"achievement_master_time_trial", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_1, 1},
      {"achievement_master_onslaught", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_2, 1},
      {"achievement_master_revolution", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_3, 1},
      {"achievement_master_lone_huntress", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_4, 1},
      {"achievement_master_red_dusk", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_5, 1},
      {"achievement_master_no_defense", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_6, 1},
      {"achievement_master_emperors_challenge", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_7, 1},
      {"achievement_master_the_countess", SaveKey::ACHIEVEMENT_BOSSMAP_ALL_8, 1},
  }};
  return list;
}

const MatchAchievement& MatchAchievements::Dominance() {
  static const MatchAchievement entry{"achievement_the_art_of_war", SaveKey::ACHIEVEMENT_DOMINANCE, 1};
  return entry;
}

const MatchAchievement& MatchAchievements::Invincibility() {
  static const MatchAchievement entry{"achievement_cant_touch_this", SaveKey::ACHIEVEMENT_INVINCIBILITY, 1};
  return entry;
}

int MatchAchievements::BossIndex(int stageId) {
  // The last stages break the step of five, so the index is searched for, not computed by
  // division.
  static constexpr std::array<int, 8> kBossStages = {5, 10, 15, 20, 25, 30, 31, 32};
  const auto* found = std::find(kBossStages.begin(), kBossStages.end(), stageId);
  // Stage 30 gives 5 and stage 32 gives 7, while stage 12 gives -1, which a caller must rule out
  // before indexing a table.
  return found == kBossStages.end() ? -1 : static_cast<int>(found - kBossStages.begin());
}
