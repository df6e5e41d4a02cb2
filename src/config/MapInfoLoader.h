/*
 * Holds the settings of one match in inline static members, so all code that includes it shares a
 * single copy and needs no object. Each value starts at the default given here and stays until
 * something writes it again, so a field skipped while setting up a match keeps the value of the
 * match before. The nested enums give the allowed choices, and the NameOf and Parse functions
 * carry them to and from text. No lock guards the fields, so writes must not overlap with reads on
 * another thread.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/HeroConfig.h"
#include "platform/base/Geometry.h"

// The process-wide record of the match being set up or played. LoadMap of a stage record copies
// into it just before the match scene loads; match code reads it throughout the match.
struct MapInfoLoader {
  // Each member has an upper-case alias of the same value; both names convert from text.
  enum class IluminationKind { day = 0, DAY = 0, night = 1, NIGHT = 1 };
  enum class Weather { normal = 0, NORMAL = 0, winter = 1, WINTER = 1 };
  enum class TowersAmount { all = 0, ALL = 0, inner = 1, INNER = 1, outer = 2, OUTER = 2 };
  // The number of each alias is repeated by hand and must stay equal to that of its member, or the
  // two spellings would stop comparing equal. A switch can list only one name of a pair, because
  // duplicate case values do not compile.
  enum class PrimaryObjective {
    source = 0, SOURCE = 0,
    timedSource = 1, TIMEDSOURCE = 1,
    survival = 2, SURVIVAL = 2,
    timeAttack = 3, TIME_ATTACK = 3,
    tutorial = 4, TUTORIAL = 4,
    tryHero = 5, TRY_HERO = 5
  };
  // A new member needs two rows in the table of the source file, the member name before the alias;
  // without them NameOf gives an empty view and the text is not parsed.
  enum class SecondaryObjective {
    none = 0, NONE = 0,
    invencibility = 1, INVENCIBILITY = 1,
    dominance = 2, DOMINANCE = 2,
    keepTowers = 3, KEEP_TOWERS = 3,
    oneTowerNoDamage = 4, ONE_TOWER_NO_DAMAGE = 4,
    allTowersNoDamage = 5, ALL_TOWERS_NO_DAMAGE = 5,
    killHero = 6, KILL_HERO = 6,
    killingSpree = 7, KILLING_SPREE = 7,
    sourceNoDamage = 8, SOURCE_NO_DAMAGE = 8
  };

  // The lower-camel member name ("timedSource").
  static std::string_view NameOf(IluminationKind value);
  static std::string_view NameOf(Weather value);
  static std::string_view NameOf(TowersAmount value);
  static std::string_view NameOf(PrimaryObjective value);
  static std::string_view NameOf(SecondaryObjective value);
  // Exact member name or upper-case alias; empty for any other text.
  static std::optional<IluminationKind> ParseIlumination(std::string_view text);
  static std::optional<Weather> ParseWeather(std::string_view text);
  static std::optional<TowersAmount> ParseTowersAmount(std::string_view text);
  static std::optional<PrimaryObjective> ParsePrimaryObjective(std::string_view text);
  static std::optional<SecondaryObjective> ParseSecondaryObjective(std::string_view text);

  using OptionalText = std::optional<std::string>;

  // An OptionalText tells absent from empty text, so readers must test it before use.
  inline static OptionalText hint = "Snarf";
  inline static int victoryBonus = 1;
  // The four match flags are independent, and nothing here clears one when another is set.
  inline static bool isQuickMatch = false;
  inline static bool isArenaMatch = false;
  inline static bool isArenaPVPMatch = false;
  inline static bool isArenaEventMatch = false;
  inline static int eventsMatchHeroLevel = 8;
  inline static int eventsMatchEnemyLevel = 8;
  inline static int opponentRank = 0;
  inline static OptionalText stageName = "server";
  inline static OptionalText unityMap = "server";
  inline static int matchTime = 1000;
  inline static int id = 1;
  inline static IluminationKind illumination = IluminationKind::day;
  inline static Weather weather = Weather::normal;
  inline static TowersAmount towerAmount = TowersAmount::all;
  inline static PrimaryObjective primaryObjective = PrimaryObjective::source;
  // Tutorial and try-hero matches carry no items and save nothing of the hero.
  static bool TutorialOrTryHero() {
    // Computed from primaryObjective at each call, so the answer is right only once that field is
    // set for the match. With the default, source, it is false.
    return primaryObjective == PrimaryObjective::tutorial || primaryObjective == PrimaryObjective::tryHero;
  }
  inline static SecondaryObjective secondaryObjectiveOne = SecondaryObjective::allTowersNoDamage;
  inline static SecondaryObjective secondaryObjectiveTwo = SecondaryObjective::dominance;
  inline static OptionalText enemyHeroNameObjective = "02Paladin";
  inline static int killsHeroQuantityObjective = 10;
  inline static int killsSpreeQuantityObjective = 10;
  inline static int dominanceObjective = 10;
  inline static OptionalText secondaryDescription1 = "QUALQUER COISA";
  inline static OptionalText secondaryDescription2 = "QUALQUER COISA PARTE 2";
  // The long descriptions start absent although the short ones above start with text, so one does
  // not imply the other.
  inline static OptionalText secondaryBigDescription1;
  inline static OptionalText secondaryBigDescription2;
  // Starts as an empty list rather than a null pointer, so a loop before the first write finds no
  // heroes. Copying the pointer shares the vector and does not duplicate it.
  inline static HeroConfigList enemyHeroes = std::make_shared<std::vector<HeroConfigPtr>>();
  inline static OptionalText firstRewards;
  inline static OptionalText rewards;
  // Melee and ranged units of a side start with the same id. These are plain strings, so they can
  // be empty but not absent.
  inline static std::string minionMeleeId = "MinionBlue";
  inline static std::string minionRangedId = "MinionBlue";
  inline static std::string enemyMinionMeleeId = "MinionRed";
  inline static std::string enemyMinionRangedId = "MinionRed";
  inline static int sourceLevel = 5, towerLevel = 5, minionLevel = 5;
  inline static int enemySourceLevel = 5, enemyTowerLevel = 5, enemyMinionLevel = 5;
  inline static int enemyLevelUpTimeSource = 0, enemyLevelUpTimeTower = 0, enemyLevelUpTimeMinion = 0,
                    enemyLevelUpTimeHeroes = 0;
  // The icon rectangles have no absent state, unlike the names and descriptions beside them, which
  // start without a value.
  inline static Engine::Rect itemWinIcon1{}, itemWinIcon2{};
  inline static OptionalText itemWinName1, itemWinName2, itemWinDesc1, itemWinDesc2;
  inline static Engine::Rect itemLoseIcon1{}, itemLoseIcon2{};
  inline static OptionalText itemLoseName1, itemLoseName2, itemLoseDesc1, itemLoseDesc2;
  inline static int lastId = 0;
};
