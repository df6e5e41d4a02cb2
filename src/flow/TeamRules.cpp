/*
 * Works out team set-up values from plain arguments: hero and minion levels, computer skills,
 * minion pools, removed towers and random picks. No method keeps state; randomness comes in
 * through the near and draw callbacks. The level rules test quick first, then arena, then stage,
 * and that order decides which rule wins when several flags are set.
 */
#include "flow/TeamRules.h"

#include <algorithm>
#include <cmath>

#include "config/Constants.h"

namespace {

using Objective = MapInfoLoader::PrimaryObjective;

bool TutorialOrTry(Objective objective) { return objective == Objective::tutorial || objective == Objective::tryHero; }

}  // namespace

std::pair<float, float> TeamRules::RangeBounds(int level, int lower, int higher) {
  float low = static_cast<float>(level - lower), high = static_cast<float>(level + higher);
  // At the top level, distances of 1 and 1 close up to that level alone; distances of 1 and 0 come
  // out reversed, with low one above high.
  if (level == Constants::MAX_LEVEL) {
    low += 1;
    high -= 1;
  }
  return {low, high};
}

int TeamRules::RangeLevel(int level, int lower, int higher, float draw) {
  const auto [low, high] = RangeBounds(level, lower, higher);
  // std::clamp needs its lower limit first, and RangeBounds can return a reversed pair at the top
  // level, so the ends are sorted here.
  const float value = std::clamp(draw, std::min(low, high), std::max(low, high));
  const int rounded = static_cast<int>(std::nearbyint(value));  // the default mode rounds halves to even
  return std::clamp(rounded, 1, Constants::MAX_LEVEL);
}

int TeamRules::BlueAllyLevel(const MatchKind& kind, int entryLevel, int playerLevel, const Near& near) {
  if (kind.quick) return entryLevel;
  if (kind.arena) {
    if (kind.arenaProgression < Constants::PRESTREAK || kind.streak <= -Constants::LOSE_STREAK_TIER_1) return playerLevel;
    return near(1, 1);
  }
  if (kind.stageId > 4) return std::max(1, playerLevel);
  return entryLevel;
}

int TeamRules::RedHeroLevel(const MatchKind& kind, int entryLevel, int averageBlue, int playerLevel, const Near& near) {
  if (kind.quick) return averageBlue;
  if (!kind.arena || kind.arenaLadder) return entryLevel;
  if (TutorialOrTry(kind.objective) || kind.prematchCount < Constants::PREMATCH_AMOUNT) return 1;
  if (kind.arenaProgression < Constants::PRESTREAK) return near(1, 0);
  // The tier 2 losing streak is tested before tier 1; a streak that reaches both would otherwise
  // stop at playerLevel.
  if (kind.streak <= -Constants::LOSE_STREAK_TIER_2) return playerLevel - 1;
  if (kind.streak <= -Constants::LOSE_STREAK_TIER_1) return playerLevel;
  if (kind.streak >= Constants::WIN_STREAK_TIER_1 || kind.streak >= Constants::WIN_STREAK_TIER_2) return playerLevel + 1;
  return near(1, 1);
}

std::optional<int> TeamRules::RedMinionLevel(const MatchKind& kind, int averageBlue, int arenaLevel, int stageLevel) {
  if (kind.quick) return averageBlue;
  if (kind.arena) return arenaLevel;
  if (stageLevel < 0) return std::nullopt;
  return stageLevel;
}

int TeamRules::BlueMinionLevel(const MatchKind& kind, int averageBlue, int arenaLevel, int stageLevel) {
  if (kind.quick) return averageBlue;
  if (kind.arena) return arenaLevel;
  return stageLevel;
}

std::array<int, 4> TeamRules::ComputerSkillCycle(int points) {
  static constexpr std::array<int, 7> kOrder{0, 1, 2, 0, 1, 2, 3};
  std::array<int, 4> levels{};
  // Nine points run through the order once and then take two more steps, giving {3, 3, 2, 1}.
  for (int spent = 0; spent < points; ++spent) ++levels[kOrder[static_cast<size_t>(spent) % kOrder.size()]];
  return levels;
}

int TeamRules::MinionPool(const std::string& map, std::optional<int> arenaMinionsPerTeam) {
  if (arenaMinionsPerTeam) return 2 * *arenaMinionsPerTeam;
  return map == "Map1" ? 8 : 6;
}

std::vector<std::string> TeamRules::TowersRemoved(bool arena, bool quick, int stageId, MapInfoLoader::TowersAmount amount) {
  using Amount = MapInfoLoader::TowersAmount;
  if (arena) {
    if (amount == Amount::outer) return {"BlueTower1", "RedTower1"};
    if (amount == Amount::inner) return {"BlueTower2", "RedTower2"};
    return {};
  }
  if (quick || stageId > 4) return {};
  return {"BlueTower1", "RedTower1"};
}

int TeamRules::DrawUntil(int names, const std::function<int()>& draw, const std::function<bool(int)>& accept, bool& gaveUp) {
  bool anyAcceptable = false;
  // Tries the indices up front, because the redraw loop below would never end if accept refused
  // them all. accept is thus also called for indices that were not drawn, and should only test.
  for (int index = 0; index < names && !anyAcceptable; ++index) anyAcceptable = accept(index);
  gaveUp = !anyAcceptable;
  int value = draw();
  if (gaveUp) return value;
  while (!accept(value)) value = draw();
  return value;
}

int TeamRules::ArenaSkin(int skins, std::optional<int> mirror, const std::function<int(int min, int max)>& draw) {
  // A top of at least 2 keeps the range from being empty, so a hero with 0 or 1 skins still draws
  // 1.
  const int top = std::max(2, skins);
  int skin = draw(1, top);
  // Only 1..skins-1 are drawn: with a single other skin there is nothing else to take.
  if (!mirror || skins <= 2) return skin;
  while (skin == *mirror) skin = draw(1, top);
  return skin;
}
