#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/LootTag.h"
#include "config/MapInfoLoader.h"
#include "config/MapsAttributesController.h"

// One arena of the arena file, and the static loader of the arena table.
class ArenaInfoLoader {
 public:
  struct SecondaryObjectiveArena {
    MapInfoLoader::SecondaryObjective objective = MapInfoLoader::SecondaryObjective::dominance;
    uint8_t quantity = 0;
    std::optional<std::string> hero;
  };
  struct MapInfo {
    std::string sceneName = "Map1";
    MapInfoLoader::IluminationKind illumination = MapInfoLoader::IluminationKind::day;
    MapInfoLoader::Weather weather = MapInfoLoader::Weather::normal;
    MapInfoLoader::TowersAmount towersAmount = MapInfoLoader::TowersAmount::all;
    uint8_t heroesPerTeam = 1;
    uint8_t minionsPerTeam = 6;
  };
  struct UnitLevels {
    int8_t source = 1, towers = 1, minions = 1;
  };
  struct Rewards {
    struct ChestReward {
      uint8_t id = 0;
      uint8_t quantity = 0;
    };
    std::vector<int32_t> goldRewardRange{0, 0};  // [minimum, maximum)
    std::vector<int32_t> gemRewardRange{0, 0};
    std::vector<int32_t> xpRewardRange{0, 0};
    std::vector<ChestReward> chestReward;
  };

  int8_t id = 0;
  std::string stageName;
  Loot::LootTag lootTag = Loot::LootTag::None;
  MapInfoLoader::PrimaryObjective objective = MapInfoLoader::PrimaryObjective::source;
  uint16_t time = 360;
  uint16_t minTrophies = 300;
  int32_t victoryBonus = 50;
  std::vector<SecondaryObjectiveArena> secondaryObjectives;
  MapInfo mapInfo;
  UnitLevels alliesLevels;
  UnitLevels enemiesLevels;
  Rewards rewards;

  static constexpr const char* kArenasPath = "Stages/Arenas";
  static constexpr const char* kArenasStagingPath = "Stages/ArenasStaging";

  // Fills MapInformation::arenas from the remote arena file ("arenas3060"; empty when the remote
  // backend is not ready) or the packaged one. False when the loader ended on an error.
  static bool LoadArenas(bool staging, std::string_view remoteText = {});
  static void LoadSkillzArenas();
  // The first arena, in table order, whose tag is exactly `tag`; null when none.
  static const ArenaInfoLoader* GetArena(Loot::LootTag tag);

  // The display name from the text store; empty, with an error logged, for an unknown id.
  std::string localizedName() const;
  uint8_t lanesCount() const;
  uint8_t towersCount() const;

  // A new stage record for a match in this arena.
  MapsAttributesController ToStage() const;
  operator MapsAttributesController() const { return ToStage(); }
};
