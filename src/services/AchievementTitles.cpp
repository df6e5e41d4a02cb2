/*
 * Translates achievement entry ids into display titles. Of looks the id up in a fixed table of
 * pointers to localized texts and reads the text at that moment; when there is no title to show,
 * the id itself comes back, so a non-empty id never produces an empty result.
 */
#include "services/AchievementTitles.h"

#include <map>

#include "localization/Strings.h"

namespace {

using S = Strings;

// Built on the first call and kept until the process ends, so the returned reference stays valid.
// The values are addresses of the Strings entries, not copies of their text, which means the table
// need not be rebuilt if a text's content changes. Those entries must outlive the table.
const std::map<std::string, const Text*, std::less<>>& Titles() {
  // Keys are matched exactly, including case. If a key were listed twice, the map would keep the
  // first pair and silently drop the later one.
  static const std::map<std::string, const Text*, std::less<>> titles = {
      {"achievement_blitzkrieg", &S::ACHIEVEMENT_BLITZKRIEG},
      {"achievement_apprentice", &S::ACHIEVEMENT_TUTORIAL},
      {"achievement_victor_time_trial", &S::ACHIEVEMENT_BOSSMAP_1},
      {"achievement_victor_onslaught", &S::ACHIEVEMENT_BOSSMAP_2},
      {"achievement_victor_revolution", &S::ACHIEVEMENT_BOSSMAP_3},
      {"achievement_victor_lone_huntress", &S::ACHIEVEMENT_BOSSMAP_4},
      {"achievement_victor_red_dusk", &S::ACHIEVEMENT_BOSSMAP_5},
      {"achievement_victor_no_defense", &S::ACHIEVEMENT_BOSSMAP_6},
      {"achievement_victor_emperors_challenge", &S::ACHIEVEMENT_BOSSMAP_7},
      {"achievement_victor_the_countess", &S::ACHIEVEMENT_BOSSMAP_8},
      {"achievement_master_time_trial", &S::ACHIEVEMENT_BOSSMAP_ALL_1},
      {"achievement_master_onslaught", &S::ACHIEVEMENT_BOSSMAP_ALL_2},
      {"achievement_master_revolution", &S::ACHIEVEMENT_BOSSMAP_ALL_3},
      {"achievement_master_lone_huntress", &S::ACHIEVEMENT_BOSSMAP_ALL_4},
      {"achievement_master_red_dusk", &S::ACHIEVEMENT_BOSSMAP_ALL_5},
      {"achievement_master_no_defense", &S::ACHIEVEMENT_BOSSMAP_ALL_6},
      {"achievement_master_emperors_challenge", &S::ACHIEVEMENT_BOSSMAP_ALL_7},
      {"achievement_master_the_countess", &S::ACHIEVEMENT_BOSSMAP_ALL_8},
      {"achievement_legionary", &S::ACHIEVEMENT_MINIONS_1},
      {"achievement_centurion", &S::ACHIEVEMENT_MINIONS_2},
      {"achievement_legate", &S::ACHIEVEMENT_MINIONS_3},
      {"achievement_general", &S::ACHIEVEMENT_MINIONS_4},
      {"achievement_first_blood", &S::ACHIEVEMENT_HEROES_1},
      {"achievement_perfection", &S::ACHIEVEMENT_HEROES_2},
      {"achievement_death_the_multiverse_and_everything", &S::ACHIEVEMENT_HEROES_3},
      {"achievement_the_300", &S::ACHIEVEMENT_HEROES_4},
      {"achievement_luddite", &S::ACHIEVEMENT_TOWERS_1},
      {"achievement_demolisher", &S::ACHIEVEMENT_TOWERS_2},
      {"achievement_ruiner", &S::ACHIEVEMENT_TOWERS_3},
      {"achievement_destroyer", &S::ACHIEVEMENT_TOWERS_4},
      {"achievement_rich", &S::ACHIEVEMENT_GOLD_1},
      {"achievement_millionaire", &S::ACHIEVEMENT_GOLD_2},
      {"achievement_cant_touch_this", &S::ACHIEVEMENT_INVINCIBILITY},
      {"achievement_the_art_of_war", &S::ACHIEVEMENT_DOMINANCE},
      {"achievement_the_primal_flame", &S::ACHIEVEMENT_UNLOCK_SUNBIRD},
      {"achievement_the_barbarian_queen", &S::ACHIEVEMENT_UNLOCK_REDSTORM},
      {"achievement_the_master_engineer", &S::ACHIEVEMENT_UNLOCK_PILLBUG},
      {"achievement_the_great_leader", &S::ACHIEVEMENT_UNLOCK_GHOSTEMPEROR},
      {"achievement_the_corrupt_countess", &S::ACHIEVEMENT_UNLOCK_SHADECOUNTESS},
  };
  return titles;
}

}  // namespace

std::string AchievementTitles::Of(const std::string& entry) {
  // "achievement_rich" finds the entry for ACHIEVEMENT_GOLD_1, while an id absent from the table,
  // such as "achievement_x", is returned unchanged.
  const auto found = Titles().find(entry);
  if (found == Titles().end()) return entry;
  const std::string title = found->second->str();
  // A listed id can still have an empty text, and then the id is shown in place of a blank title.
  return title.empty() ? entry : title;
}
