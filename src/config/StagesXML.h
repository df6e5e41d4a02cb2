#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/MapInfoLoader.h"

// The typed model of the stage file; it fixes the file's element names and estimates a stage's
// power. The stage loader reads the file with its own reader.
namespace XML {

struct MapXML {
  std::string sceneName;
  std::string illumination;
  MapInfoLoader::Weather weather = MapInfoLoader::Weather::normal;
  MapInfoLoader::TowersAmount towersAmount = MapInfoLoader::TowersAmount::all;
};

struct MapSecondaryObjectiveXML {
  MapInfoLoader::SecondaryObjective type = MapInfoLoader::SecondaryObjective::none;
  int quantity = 0;
  std::optional<std::string> hero;
};

struct MapLevelsXML {
  int source = 1, towers = 1, minions = 1;
};

struct MapLevelUpTimeXML {
  int heroes = 0, source = 0, towers = 0, minions = 0;
};

struct MapHeroXML {
  struct MapHeroAttributesXML {
    int hp = 0, damage = 0, armor = 0, move = 0, ability = 0, range = 0;
  };
  struct MapHeroSkillXML {
    int id = 0;
    std::optional<std::string> prefab;
  };

  std::string id;
  int level = 1;
  int skin = 1;
  std::optional<MapHeroAttributesXML> attributeBonus;
  std::optional<std::vector<MapHeroSkillXML>> skillsReplace;
};

struct MapRewardsXML {
  std::string firstRewards;
  std::string rewards;
};

struct StageXML {
  int id = 0;
  MapInfoLoader::PrimaryObjective primaryObjective = MapInfoLoader::PrimaryObjective::source;
  int time = 0;
  bool isQuickMatch = false;
  int victoryBonus = 0;
  MapXML map;
  std::vector<MapSecondaryObjectiveXML> secondaryObjectives;
  MapLevelsXML alliesLevel;
  MapLevelsXML enemiesLevel;
  MapLevelUpTimeXML levelUpTime;
  std::vector<MapHeroXML> heroes{MapHeroXML{}};
  std::optional<MapRewardsXML> rewards;

  // The sum of the heroes' power estimates, computed once unless `refresh`.
  float GetPower(bool refresh);

 private:
  std::optional<float> _power;
};

struct StagesXML {
  std::optional<std::vector<StageXML>> stages;

  // Indented, without an XML declaration, so the stage loader can read it.
  std::string ToXML() const;
  // Null when the root is not STAGES; std::runtime_error for text that does not parse or a value
  // of the wrong form.
  static std::unique_ptr<StagesXML> FromXML(const std::string& text);
};

}  // namespace XML
