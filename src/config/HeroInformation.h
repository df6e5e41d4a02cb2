#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/HeroStats.h"
#include "config/StagesXML.h"

namespace Engine {
class Template;
}
class HeroSelectionTemplate;

// The hero ids a stage file may name, and the power estimate of a stage hero.
class HeroInformation {
 public:
  // Base stats of a hero unit template, as the power estimate reads them.
  struct UnitStats {
    float damage = 0, damageIncreasePerLevel = 0;
    int hpMax = 0, hpMaxIncreasePerLevel = 0;
    float armor = 0, armorIncreasePerLevel = 0;
    float movement = 0, movementIncreasePerLevel = 0;
    float abilityRegeneration = 0, abilityRegenerationIncreasePerLevel = 0;
    float attackRange = 0, attackIncreasePerLevel = 0;
  };

  inline static std::optional<std::vector<std::string>> validHeroes;
  inline static int totalHeroCount = 0;

  // The hero record a unit template's unit component names; null when it names none. The units
  // layer may install its own reading; the default reads the template's "AttributesController"
  // component field "heroStats".
  inline static std::function<HeroStatsPtr(const Engine::Template&)> heroRecordOfUnit;
  // The base stats of the unit template at a path; empty when there is no such template.
  inline static std::function<std::optional<UnitStats>(const std::string& path)> unitStatsOf;

  // "random", "randomboss" and every unit template of GameConfig without a staging hero record.
  // Without a GameConfig the hero names of Constants stand for their templates.
  static void LoadValidHeroes();
  static bool CheckValidHeroID(const std::string& id);
  static float GetPowerHero(const XML::MapHeroXML& hero);

  // The older hero list over the hero records: the heroes listed for the edition are re-priced
  // from Constants::heroPrices in card mode (the shared records change for the run) and
  // totalHeroCount counts the non-staging ones. Returns the heroes that get a card, in order;
  // the list widget itself belongs to the older UI toolkit.
  static std::vector<HeroStatsPtr> BuildHeroList(const std::vector<HeroStatsPtr>& records);
  // The older hero list itself: one filled card per hero BuildHeroList gives a card, in order;
  // with the networked mode switched on the lobby screen then builds its hero rows. The cards
  // hold the catalogue's working copies while they live.
  static std::vector<std::unique_ptr<HeroSelectionTemplate>> CreateOlderHeroList(const std::vector<HeroStatsPtr>& records);
};
