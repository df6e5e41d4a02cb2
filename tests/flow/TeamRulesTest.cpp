/*
 * Pins the rules that set up a match: hero, ally and minion levels, skill points, minion pools,
 * towers taken away and redraws. The functions are called directly with plain values, and
 * randomness comes in through callables, so a test supplies its own draws and can name the exact
 * answer. A near callback stands for a level drawn close to the player's and returns a
 * recognisable number. Match kinds are built up field by field, so the order of assignments within
 * a test matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "flow/TeamRules.h"

namespace {

using Amount = MapInfoLoader::TowersAmount;
using Objective = MapInfoLoader::PrimaryObjective;

// How often each level comes out of RangeLevel when the real draw sweeps its bounds evenly.
std::map<int, int> LevelWeights(int level, int lower, int higher) {
  const auto [low, high] = TeamRules::RangeBounds(level, lower, higher);
  std::map<int, int> counts;
  constexpr int kSteps = 4000;
  for (int step = 0; step < kSteps; ++step) {
    // The half step keeps draws off the bounds and off the rounding ties. For level 10 with 3 and
    // -1 the draws cover 7 to 9: a quarter rounds to 7, half to 8 and a quarter to 9.
    const float draw = low + (high - low) * (static_cast<float>(step) + 0.5f) / kSteps;
    ++counts[TeamRules::RangeLevel(level, lower, higher, draw)];
  }
  return counts;
}

TEST(TeamRulesTest, PlayerRangeRoundsHalvesToEvenAndClampsToTheLevelLimits) {
  EXPECT_EQ(LevelWeights(40, 1, 1), (std::map<int, int>{{40, 4000}}));
  EXPECT_EQ(LevelWeights(1, 1, 1), (std::map<int, int>{{1, 3000}, {2, 1000}}));  // 1 three times in four
  EXPECT_EQ(LevelWeights(10, 3, -1), (std::map<int, int>{{7, 1000}, {8, 2000}, {9, 1000}}));
  EXPECT_EQ(LevelWeights(40, 3, -1), (std::map<int, int>{{38, 4000}}));
  // The exact ends of a draw: 7.5 and 8.5 both go to the even 8.
  EXPECT_EQ(TeamRules::RangeLevel(10, 3, -1, 7.5f), 8);
  EXPECT_EQ(TeamRules::RangeLevel(10, 3, -1, 8.5f), 8);
}

// Each row's levels add up to its points, so no point is lost: 14 is 4 + 4 + 4 + 2. Between 7 and
// 14 points the ultimate gains one level while the others gain two.
TEST(TeamRulesTest, ComputerSkillCycleBuysFirstSecondThirdThenTheUltimate) {
  const std::vector<std::pair<int, std::array<int, 4>>> cases = {
      {0, {0, 0, 0, 0}}, {1, {1, 0, 0, 0}}, {7, {2, 2, 2, 1}}, {10, {3, 3, 3, 1}}, {14, {4, 4, 4, 2}}};
  for (const auto& [points, levels] : cases) EXPECT_EQ(TeamRules::ComputerSkillCycle(points), levels) << points;
}

// Without a second argument the map decides; with one, the map no longer matters: Map1 drops from
// 8 to 6 for 3.
TEST(TeamRulesTest, MinionPoolByMapOrArena) {
  EXPECT_EQ(TeamRules::MinionPool("Map1", std::nullopt), 8);
  for (const char* map : {"Map2", "Map2_short", "Map3", "Map4"}) EXPECT_EQ(TeamRules::MinionPool(map, std::nullopt), 6) << map;
  EXPECT_EQ(TeamRules::MinionPool("Map1", 3), 6);
  EXPECT_EQ(TeamRules::MinionPool("Map3", 5), 10);
}

// With the first flag set, the amount decides. With both flags clear, the stage decides and the
// amount is ignored: stages 1 to 4 lose the outer pair, stage 5 nothing. The second flag keeps the
// towers even at stage 1.
TEST(TeamRulesTest, TowersRemovedByMatchKind) {
  using Names = std::vector<std::string>;
  const Names outer{"BlueTower1", "RedTower1"}, inner{"BlueTower2", "RedTower2"};
  EXPECT_EQ(TeamRules::TowersRemoved(true, false, 3, Amount::outer), outer);
  EXPECT_EQ(TeamRules::TowersRemoved(true, false, 3, Amount::inner), inner);
  EXPECT_EQ(TeamRules::TowersRemoved(true, false, 3, Amount::all), Names{});
  for (int stage : {1, 2, 3, 4}) EXPECT_EQ(TeamRules::TowersRemoved(false, false, stage, Amount::all), outer) << stage;
  EXPECT_EQ(TeamRules::TowersRemoved(false, false, 5, Amount::all), Names{});
  EXPECT_EQ(TeamRules::TowersRemoved(false, true, 1, Amount::outer), Names{});
}

TEST(TeamRulesTest, ArenaRedHeroLevelFollowsProgressionAndStreak) {
  TeamRules::MatchKind kind;
  kind.arena = true;
  kind.arenaProgression = 5;
  const auto near = [](int lower, int higher) { return 100 + lower * 10 + higher; };  // marks a near() answer
  const int player = 12;
  // Around player level 12, a streak of -2 or worse gives 11, -1 gives 12, 0 to 3 asks near(1, 1),
  // and 4 or more gives 13.
  const std::vector<std::pair<int, int>> byStreak = {{-3, 11}, {-2, 11}, {-1, 12}, {0, 111}, {3, 111}, {4, 13}, {7, 13}};
  for (const auto& [streak, level] : byStreak) {
    kind.streak = streak;
    EXPECT_EQ(TeamRules::RedHeroLevel(kind, 20, 9, player, near), level) << streak;
  }
  kind.streak = 0;
  kind.arenaProgression = 4;
  EXPECT_EQ(TeamRules::RedHeroLevel(kind, 20, 9, player, near), 110);  // near(1, 0)
  kind.objective = Objective::tryHero;
  EXPECT_EQ(TeamRules::RedHeroLevel(kind, 20, 9, player, near), 1);
  kind.objective = Objective::timedSource;
  kind.arenaLadder = true;
  EXPECT_EQ(TeamRules::RedHeroLevel(kind, 20, 9, player, near), 20);
  // Clears the arena fields, which would otherwise still take part in the quick match's answer.
  kind = {};
  kind.quick = true;
  EXPECT_EQ(TeamRules::RedHeroLevel(kind, 20, 9, player, near), 9);
}

TEST(TeamRulesTest, BlueAllyAndMinionLevelsByMatchKind) {
  const auto near = [](int, int) { return 99; };
  TeamRules::MatchKind campaign;
  campaign.stageId = 4;
  EXPECT_EQ(TeamRules::BlueAllyLevel(campaign, 3, 12, near), 3);
  campaign.stageId = 5;
  EXPECT_EQ(TeamRules::BlueAllyLevel(campaign, 3, 12, near), 12);
  // A player level of 0 is raised to 1.
  EXPECT_EQ(TeamRules::BlueAllyLevel(campaign, 3, 0, near), 1);
  TeamRules::MatchKind arena;
  arena.arena = true;
  EXPECT_EQ(TeamRules::BlueAllyLevel(arena, 3, 12, near), 12);  // progression below PRESTREAK
  arena.arenaProgression = 9;
  EXPECT_EQ(TeamRules::BlueAllyLevel(arena, 3, 12, near), 99);

  EXPECT_EQ(TeamRules::RedMinionLevel(campaign, 6, 7, -1), std::nullopt);  // keeps its template level
  EXPECT_EQ(TeamRules::RedMinionLevel(campaign, 6, 7, 4), 4);
  EXPECT_EQ(TeamRules::RedMinionLevel(arena, 6, 7, 4), 7);
  EXPECT_EQ(TeamRules::BlueMinionLevel(arena, 6, 7, 4), 7);
}

TEST(TeamRulesTest, RedrawsEndWhenNothingElseCanBeDrawn) {
  std::deque<int> draws{2, 2, 1, 0};
  auto next = [&draws] {
    const int value = draws.front();
    draws.pop_front();
    return value;
  };
  // Starts as true so that the successful call has to clear it.
  bool gaveUp = true;
  EXPECT_EQ(TeamRules::DrawUntil(3, next, [](int index) { return index != 2; }, gaveUp), 1);
  EXPECT_FALSE(gaveUp);
  draws = {2, 0};
  EXPECT_EQ(TeamRules::DrawUntil(3, next, [](int) { return false; }, gaveUp), 2);  // every name taken
  EXPECT_TRUE(gaveUp);

  // Skins: 1..skins-1, redrawn off the player's skin unless there is no other.
  std::deque<int> skins{1, 1, 3};
  auto skin = [&skins](int, int) {
    const int value = skins.front();
    skins.pop_front();
    return value;
  };
  EXPECT_EQ(TeamRules::ArenaSkin(4, 1, skin), 3);
  // One value is queued because a second draw would read an empty deque.
  skins = {1};
  EXPECT_EQ(TeamRules::ArenaSkin(2, 1, skin), 1);
  skins = {1};
  EXPECT_EQ(TeamRules::ArenaSkin(1, std::nullopt, skin), 1);
}

}  // namespace
