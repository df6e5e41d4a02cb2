#include "flow/DeveloperMatch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/HeroSelectionTemplate.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "flow/LoadingManager.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kLogContext = "DeveloperMatch";

// The team slots, in the order the match reads them.
std::array<const std::string*, 3> TeamKeys() { return {&SaveKey::PLAYER_HERO_1, &SaveKey::PLAYER_HERO_2, &SaveKey::PLAYER_HERO_3}; }

// The player's starting hero first, as the set-up's own choice would be, then the others in order.
int FirstHeroNotIn(const std::vector<int>& team) {
  const auto taken = [&team](int number) { return std::find(team.begin(), team.end(), number) != team.end(); };
  if (!taken(Constants::defaultCharacterId())) return Constants::defaultCharacterId();
  int number = 0;
  while (taken(number)) ++number;
  return number;
}

// The tables' own form of an id: a signed byte, or none for an id no table can hold.
std::optional<int8_t> TableId(long long id) {
  if (id < std::numeric_limits<int8_t>::min() || id > std::numeric_limits<int8_t>::max()) return std::nullopt;
  return static_cast<int8_t>(id);
}

}  // namespace

// The set-up stores the team it launches; a match started without it finds the slots the set-up
// never wrote (or left from a smaller team) and would field one hero several times. Such slots
// take heroes not in the team yet, stored as the set-up would.
void DeveloperMatch::CompleteTeam() {
  const size_t red = MapInfoLoader::enemyHeroes ? MapInfoLoader::enemyHeroes->size() : 0;
  const auto keys = TeamKeys();
  const size_t size = Constants::USE_MULTI_HEROES ? std::clamp<size_t>(red, 1, keys.size()) : 1;
  Profile& profile = LiveProfile();
  std::vector<int> team;
  std::string listed;
  for (size_t slot = 0; slot < size; ++slot) {
    const std::string& key = *keys[slot];
    int number = profile.HasKey(key) ? profile.RestoreInt(key) : -1;
    const bool valid = number >= 0 && number < static_cast<int>(Constants::heroNames.size());
    if (!valid || std::find(team.begin(), team.end(), number) != team.end()) {
      number = FirstHeroNotIn(team);
      profile.Save(key, number, true);
    }
    team.push_back(number);
    listed += (listed.empty() ? "" : ", ") + std::string(Constants::heroNames[static_cast<size_t>(number)]);
  }
  Engine::Debug::Log("Developer match: blue team " + listed, kLogContext);
}

// The menu's hero cards give the hero records their texts; a match started without the menu
// would show its heroes without a description or skill texts (the pause's hero page).
void DeveloperMatch::GiveHeroesTheirTexts() {
  const GameConfig* config = GameConfig::Instance();
  if (!config) return;
  for (const HeroStatsPtr& record : config->HeroRecords()) {
    if (record && !record->heroStrings && !HeroSelectionTemplate::GiveTexts(*record))
      Engine::Debug::LogWarning("no texts for hero " + record->sName + " in this language", kLogContext);
  }
}

void DeveloperMatch::Request(std::optional<long long> stageId, std::optional<long long> arenaId) {
  stageId_ = stageId;
  arenaId_ = arenaId;
}

void DeveloperMatch::Forget() { Request(std::nullopt, std::nullopt); }

bool DeveloperMatch::Start() {
  if (stageId_) {
    const auto id = TableId(*stageId_);
    const MapInformation::StagePtr* stage = id ? MapInformation::campaining.Find(*id) : nullptr;
    if (!stage || !*stage) {
      Engine::Debug::LogError("--stage " + std::to_string(*stageId_) + ": the stage table has no such stage", kLogContext);
      return false;
    }
    (*stage)->LoadMap();
  } else if (arenaId_) {
    const auto id = TableId(*arenaId_);
    const MapInformation::ArenaPtr* arena = id ? MapInformation::arenas.Find(*id) : nullptr;
    if (!arena || !*arena) {
      Engine::Debug::LogError("--arena " + std::to_string(*arenaId_) + ": the arena table has no such arena", kLogContext);
      return false;
    }
    (*arena)->ToStage().LoadMap();
  } else {
    return false;
  }
  CompleteTeam();
  GiveHeroesTheirTexts();
  Engine::Debug::Log(std::string("Developer match: ") + (stageId_ ? "stage " : "arena ") +
                         std::to_string(stageId_ ? *stageId_ : *arenaId_),
                     kLogContext);
  LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_INITIAL_SCENE, false, false, false, false);
  return true;
}
