#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/MapInfoLoader.h"

// The team set-up's rules by match kind, apart from the objects they apply to: levels of heroes
// and minions, the player's level range, the computer's skill cycle, the minion pool and the
// towers a stage removes, and the bounded redraws of random heroes and arena skins.
class TeamRules {
 public:
  // What the level rules read of the match and the profile.
  struct MatchKind {
    bool quick = false;
    bool arena = false;
    bool arenaLadder = false;
    int stageId = 1;
    MapInfoLoader::PrimaryObjective objective = MapInfoLoader::PrimaryObjective::source;
    int arenaProgression = 0;  // P
    int streak = 0;            // wins minus losses in a row
    int prematchCount = 0;
  };
  // near(a, b): a level near the player's (the bootstrap's GetPlayerHeroRange).
  using Near = std::function<int(int lower, int higher)>;

  // A uniform real `draw` between level - lower and level + higher (narrowed by one at each end at
  // the top level), to the nearest whole number with halves to even, clamped to 1..40.
  static int RangeLevel(int level, int lower, int higher, float draw);
  static std::pair<float, float> RangeBounds(int level, int lower, int higher);

  static int BlueAllyLevel(const MatchKind& kind, int entryLevel, int playerLevel, const Near& near);
  static int RedHeroLevel(const MatchKind& kind, int entryLevel, int averageBlue, int playerLevel, const Near& near);
  // A red minion's level; none when it keeps its template level (and deals almost nothing).
  static std::optional<int> RedMinionLevel(const MatchKind& kind, int averageBlue, int arenaLevel, int stageLevel);
  static int BlueMinionLevel(const MatchKind& kind, int averageBlue, int arenaLevel, int stageLevel);

  // The four skill levels that `points` buy in the order 1, 2, 3, 1, 2, 3, 4, ...
  static std::array<int, 4> ComputerSkillCycle(int points);

  // Minions a side: an arena's twice its minions per team, else 8 on "Map1" and 6 elsewhere.
  static int MinionPool(const std::string& map, std::optional<int> arenaMinionsPerTeam);
  // The towers a stage takes off the map, by name.
  static std::vector<std::string> TowersRemoved(bool arena, bool quick, int stageId, MapInfoLoader::TowersAmount amount);

  // Draws a name index (0..names-1) with `draw` until `accept` takes it. When no index is
  // acceptable (more "random" entries than names) the first draw is kept and `gaveUp` is set.
  static int DrawUntil(int names, const std::function<int()>& draw, const std::function<bool(int)>& accept, bool& gaveUp);
  // An arena skin: 1..skins-1 by `draw`, redrawn while it is the player's skin on the same hero
  // (`mirror`); a hero with no other skin keeps its draw.
  static int ArenaSkin(int skins, std::optional<int> mirror, const std::function<int(int min, int max)>& draw);
};
