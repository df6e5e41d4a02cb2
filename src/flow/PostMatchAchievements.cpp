// After a match: the achievements it advanced and the leaderboards' running totals.
#include "config/MapInfoLoader.h"
#include "config/SaveKey.h"
#include "flow/AIStats.h"
#include "config/LiveProfile.h"
#include "flow/MatchAchievements.h"
#include "flow/PostMatch.h"
#include "services/GameCenter.h"
#include "services/GameCenterAchievementData.h"
#include "services/ServicesSettings.h"

namespace {

using Secondary = MapInfoLoader::SecondaryObjective;

// Record turns the progress value into the record the service takes; for the one-off achievements
// `current` is simply 1.
void Check(const MatchAchievement& achievement, float current) {
  GameCenter::instance()->CheckAchievement(achievement.Record(current));
}

// Every entry of the list gets the same running value, so tiers that share one counter are all
// reported in a single pass.
template <typename List>
void CheckAll(const List& list, float current) {
  for (const MatchAchievement& achievement : list) Check(achievement, current);
}

// Adds `amount` to a leaderboard total kept in the profile and submits the new total.
void AddToBoard(const std::string& key, int amount, const char* boardName) {
  Profile& profile = LiveProfile();
  // The last argument false adds to the stored number and true replaces it. The sum is read back
  // on the next line so that the board gets the total, not this match's share.
  profile.Save(key, amount, false);
  GameCenter::instance()->SendScore(ServicesSettings::Id(boardName), profile.RestoreInt(key));
}

}  // namespace

// Reads Objective2 and Objective3, which CampainingPostMatchLogic sets, so it has to run after the
// rewards are worked out. Before that both still hold "0" and no objective would count.
void PostMatch::CheckAchievements() {
  Profile& profile = LiveProfile();
  const bool first = Objective2 == "1", second = Objective3 == "1";
  if (won) {
    // A negative index means the stage has no boss entry. It must be ruled out before the cast to
    // size_t, which would turn -1 into a huge index.
    if (const int boss = MatchAchievements::BossIndex(MapInfoLoader::id); boss >= 0) {
      Check(MatchAchievements::Bosses()[static_cast<size_t>(boss)], 1);
      if (first && second) Check(MatchAchievements::BossesAllObjectives()[static_cast<size_t>(boss)], 1);
    }
  }
  // The gold tiers go by the gold stored in the profile, not by what this match paid.
  CheckAll(MatchAchievements::Gold(), static_cast<float>(profile.RestoreInt(SaveKey::GOLD)));
  const std::pair<bool, Secondary> slots[] = {{first, MapInfoLoader::secondaryObjectiveOne},
                                              {second, MapInfoLoader::secondaryObjectiveTwo}};
  for (const auto& [met, objective] : slots) {
    if (!met) continue;
    // Either slot may hold either objective, so each met slot is compared with both kinds.
    if (objective == Secondary::dominance) Check(MatchAchievements::Dominance(), 1);
    if (objective == Secondary::invencibility) Check(MatchAchievements::Invincibility(), 1);
  }
  CheckAll(MatchAchievements::Minions(), static_cast<float>(profile.RestoreInt(SaveKey::ACHIEVEMENT_MINIONS_QUANTITY)));
  CheckAll(MatchAchievements::Heroes(), static_cast<float>(profile.RestoreInt(SaveKey::ACHIEVEMENT_HEROES_QUANTITY)));
  CheckAll(MatchAchievements::Towers(), static_cast<float>(profile.RestoreInt(SaveKey::ACHIEVEMENT_TOWERS_QUANTITY)));
}

// Each call adds this match's kills and victory to the stored totals again, so it may run only
// once per match.
void PostMatch::SendLeaderboards() {
  CheckAchievements();
  Profile& profile = LiveProfile();
  // Without match statistics 0 is added, and the board gets its old total again.
  AddToBoard(SaveKey::LEADERBOARD_HEROES_KILLED, aiStats ? aiStats->matchDeadRedHero : 0, "leaderboard_heroes_killed");
  AddToBoard(SaveKey::LEADERBOARD_MINIONS_KILLED, aiStats ? aiStats->matchDeadRedMinion : 0, "leaderboard_minions_killed");
  AddToBoard(SaveKey::LEADERBOARD_TOWERS_DESTROYED, aiStats ? aiStats->matchDeadRedTower : 0,
             "leaderboard_towers_destroyed");
  if (won) {
    AddToBoard(SaveKey::LEADERBOARD_VICTORIES, 1, "leaderboard_total_victories");
    // Adds one to the current run. With a run of 4 this win makes 5: a stored best of 4 becomes 5
    // and is sent, while a stored best of 7 stays and nothing is sent.
    profile.Save(SaveKey::GAMEFLOW_VICTORIES_IN_A_ROW, 1, false);
    const int streak = profile.RestoreInt(SaveKey::GAMEFLOW_VICTORIES_IN_A_ROW);
    if (profile.RestoreInt(SaveKey::LEADERBOARD_VICTORIES_IN_A_ROW) < streak) {
      profile.Save(SaveKey::LEADERBOARD_VICTORIES_IN_A_ROW, streak, true);
      GameCenter::instance()->SendScore(ServicesSettings::Id("leaderboard_victories_in_a_row"), streak);
    }
  } else {
    // A defeat ends the run; the best run stays on its board.
    profile.Save(SaveKey::GAMEFLOW_VICTORIES_IN_A_ROW, 0, true);
  }
  // CampainingPostMatchLogic sets these flags to "1" only on a victory, so a defeat there adds
  // nothing to the two objective boards.
  const std::pair<bool, Secondary> slots[] = {{Objective2 == "1", MapInfoLoader::secondaryObjectiveOne},
                                              {Objective3 == "1", MapInfoLoader::secondaryObjectiveTwo}};
  for (const auto& [met, objective] : slots) {
    if (!met) continue;
    if (objective == Secondary::dominance) AddToBoard(SaveKey::LEADERBOARD_DOMINANCE, 1, "leaderboard_dominance");
    if (objective == Secondary::invencibility)
      AddToBoard(SaveKey::LEADERBOARD_INVENCIBILITY, 1, "leaderboard_invencibility");
  }
}
