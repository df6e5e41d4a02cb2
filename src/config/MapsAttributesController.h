#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/HeroConfig.h"
#include "config/MapInfoLoader.h"

// One stage or match definition: map scene, time limit, objectives, enemy team, unit levels and
// rewards. Nullable texts are empty optionals.
class MapsAttributesController {
 public:
  using OptionalText = std::optional<std::string>;
  using Objective = MapInfoLoader::SecondaryObjective;

  OptionalText hint;
  int victoryBonus = 0;
  bool isQuickMatch = false;
  bool isArenaMatch = false;
  bool isHeroesSelectable = true;
  OptionalText stageName;
  OptionalText unityMap;
  int matchTime = 0;
  int id = 0;
  MapInfoLoader::IluminationKind illumination = MapInfoLoader::IluminationKind::day;
  MapInfoLoader::Weather weather = MapInfoLoader::Weather::normal;
  MapInfoLoader::TowersAmount towersAmount = MapInfoLoader::TowersAmount::all;
  MapInfoLoader::PrimaryObjective primaryObjective = MapInfoLoader::PrimaryObjective::source;
  Objective secondaryObjective1 = Objective::none;
  Objective secondaryObjective2 = Objective::none;
  OptionalText enemyHeroNameObjective;
  int killsHeroQuantityObjective = 0;
  int killsSpreeQuantityObjective = 0;
  int dominanceObjective = 0;
  HeroConfigList enemyHeroes = std::make_shared<std::vector<HeroConfigPtr>>();
  OptionalText firstRewards;
  OptionalText rewards;
  OptionalText objective1, objective2, objective1Big, objective2Big;
  int sourceLevel = 0, towerLevel = 0, minionLevel = 0;
  int enemySourceLevel = 0, enemyTowerLevel = 0, enemyMinionLevel = 0;
  int enemyLevelUpTimeSource = 0, enemyLevelUpTimeTower = 0, enemyLevelUpTimeMinion = 0,
      enemyLevelUpTimeHeroes = 0;
  bool isUnlockable = false;
  bool isLocked = false;
  // The older map list's card and scroll list (menus); opaque here.
  void* card = nullptr;
  void* menuList = nullptr;
  int listIndex = 0;

  virtual ~MapsAttributesController() = default;

  // A new record whose stageName is "empty".
  static MapsAttributesController empty();
  // Every field but the card, list and selectable flag; a new enemy list with the same heroes.
  MapsAttributesController Clone() const;
  // Copies the record into the current-match record MapInfoLoader.
  virtual void LoadMap() const;

  std::string splashName() const;
  uint8_t lanesCount() const;
  // The stage's main objective is saved as done in the profile.
  bool mainObjectiveComplete() const;
  virtual std::string ToString() const;

  // Fills secondary-objective slot 1 or 2 with the objective, its quantities and its texts, as the
  // stage and arena files describe them. An objective without texts leaves the slot at none.
  void SetSecondaryObjective(int slot, Objective objective, int quantity, const OptionalText& hero);

  static uint8_t LanesOf(const OptionalText& sceneName);
};
