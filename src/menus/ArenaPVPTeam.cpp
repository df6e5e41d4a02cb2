/*
 * Fills an opponent team with random heroes and turns it into JSON and back. DrawHeroes picks hero
 * numbers without repeats, then takes a level from DrawLevel and a skin from DrawSkin for each.
 * ToJson and FromJson carry the team through storage, with one helper per hero, and a single
 * unreadable hero rejects its whole team. ToList hands out copies, so the team keeps its own
 * heroes.
 */
#include "menus/ArenaPVPTeam.h"

#include <algorithm>
#include <memory>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "menus/ArenaPVPDraw.h"
#include "platform/base/Json.h"

namespace ArenaPVP {

namespace {

constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 40;

// The upper bound of DrawBetween is excluded, so a band of 10 and 20 gives 10..19. The leader's
// offset is added before the clamp: 1 - 2 = -1 comes back as 1.
int DrawLevel(const std::vector<int>& levelRange, bool leader) {
  int level = levelRange.empty() ? kMinLevel : DrawBetween(levelRange.front(), levelRange.back());
  if (leader) level += DrawBetween(-2, 2);
  return std::clamp(level, kMinLevel, kMaxLevel);
}

// A hero number without stats gets skin 0.
int DrawSkin(int heroNumber) {
  const HeroStatsPtr stats = HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(heroNumber));
  return stats ? DrawBetween(0, stats->numberOfSkins()) : 0;
}

Engine::OrderedJson HeroToJson(const HeroConfig& hero) {
  const HeroConfig::HERO_ATTRIBUTES none;
  const HeroConfig::HERO_ATTRIBUTES& a = hero.attributes ? *hero.attributes : none;
  Engine::OrderedJson newSkills = Engine::OrderedJson::array();
  // value_or returns a new vector, which the range-for keeps alive for the whole loop.
  for (const HeroConfig::SKILL_REPLACE& skill : hero.newSkills.value_or(std::vector<HeroConfig::SKILL_REPLACE>{}))
    newSkills.push_back({{"index", skill.index}, {"prefabName", skill.prefabName}});
  return {{"level", hero.level},
          {"id", hero.id},
          {"skinID", hero.skinID},
          {"attributes",
           {{"HP", a.HP}, {"Damage", a.Damage}, {"Armor", a.Armor}, {"Move", a.Move}, {"Ability", a.Ability}, {"Range", a.Range}}},
          {"newSkills", newSkills}};
}

// Id and level are required, and a missing or mistyped skinID becomes 0. Contains comes first in
// each test, so a type is asked only of a key that exists.
bool HeroFromJson(const Engine::Json& object, HeroConfig& hero, std::string& reason) {
  if (!object.is_object() || !object.contains("id") || !object["id"].is_string() || !object.contains("level") ||
      !object["level"].is_number_integer()) {
    reason = "a hero without an id or a level";
    return false;
  }
  const int skin = object.contains("skinID") && object["skinID"].is_number_integer() ? object["skinID"].get<int>() : 0;
  hero = HeroConfig(object["id"].get<std::string>(), object["level"].get<int>(), skin);
  return true;
}

}  // namespace

HeroConfigList ArenaPVPTeam::ToList() const {
  auto list = std::make_shared<std::vector<HeroConfigPtr>>();
  for (const HeroConfig& hero : heroes) list->push_back(std::make_shared<HeroConfig>(hero));
  return list;
}

void ArenaPVPTeam::DrawHeroes(uint8_t amount, const std::vector<int>& levelRange, bool forceLevelOne) {
  const int heroCount = static_cast<int>(Constants::heroNames.size());
  // More heroes than exist would never finish drawing different ones.
  const int count = std::min<int>(amount, heroCount);
  // Earlier heroes are replaced, and an amount of 0 leaves the team empty.
  heroes.assign(static_cast<size_t>(count), HeroConfig{});
  std::vector<int> used;
  for (int index = 0; index < count; ++index) {
    int number = 0;
    do {
      number = DrawBetween(0, heroCount);
    } while (std::find(used.begin(), used.end(), number) != used.end());
    used.push_back(number);
    // Index 0 is the leader; a forced level skips DrawLevel and with it the leader's offset.
    const int level = forceLevelOne ? kMinLevel : DrawLevel(levelRange, index == 0);
    heroes[static_cast<size_t>(index)] = HeroConfig(std::string(Constants::heroNames[static_cast<size_t>(number)]), level, DrawSkin(number));
  }
}

Engine::OrderedJson ArenaPVPTeam::ToJson() const {
  Engine::OrderedJson list = Engine::OrderedJson::array();
  for (const HeroConfig& hero : heroes) list.push_back(HeroToJson(hero));
  return {{"name", name}, {"heroes", list}, {"rank", rank}};
}

std::optional<ArenaPVPTeam> ArenaPVPTeam::FromJson(const Engine::Json& object, std::string& reason) {
  if (!object.is_object() || !object.contains("heroes") || !object["heroes"].is_array() || !object.contains("rank") ||
      !object["rank"].is_number_integer()) {
    reason = "a team without heroes or a rank";
    return std::nullopt;
  }
  ArenaPVPTeam team;
  // The name is optional and falls back to an empty string, unlike heroes and rank.
  team.name = object.contains("name") && object["name"].is_string() ? object["name"].get<std::string>() : std::string();
  team.rank = object["rank"].get<int>();
  for (const Engine::Json& entry : object["heroes"]) {
    HeroConfig hero;
    if (!HeroFromJson(entry, hero, reason)) return std::nullopt;
    team.heroes.push_back(std::move(hero));
  }
  return team;
}

}  // namespace ArenaPVP
