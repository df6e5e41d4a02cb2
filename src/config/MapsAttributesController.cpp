/*
 * Gives a stage or match record its behaviour: it words the secondary objectives, publishes the
 * record to the static fields of MapInfoLoader, and derives lane count and splash image name from
 * the scene name. SetSecondaryObjective fills an objective slot and its texts on the record, and
 * LoadMap later copies them out with the rest. Completion is not kept in the record but looked up
 * in the live profile by stage id.
 */
#include "config/MapsAttributesController.h"

#include <algorithm>
#include <cctype>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"

namespace {

// A null text becomes an empty optional and not "", so a missing text stays distinct from a blank
// one.
MapsAttributesController::OptionalText TextOf(const Text& text) {
  if (text.isNull()) return std::nullopt;
  return text.str();
}

std::string Lower(std::string text) {
  // The parameter is an unsigned char because tolower is undefined for negative values, which
  // bytes above 127 become where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

struct ObjectiveTexts {
  MapsAttributesController::OptionalText big;
  MapsAttributesController::OptionalText small;
};

// Returns the long and the short wording of an objective. The quantity appears only in the
// killHero and killingSpree texts, and the hero only in the long killHero text: hero "Ana" with
// quantity 3 puts "Ana 3" between the two long parts, but just "3" between the short ones.
ObjectiveTexts TextsOf(MapInfoLoader::SecondaryObjective objective, int quantity, const std::string& hero) {
  using O = MapInfoLoader::SecondaryObjective;
  const std::string n = std::to_string(quantity);
  switch (objective) {
    case O::invencibility:
      return {TextOf(Strings::LOADING_SUBMISSION_INVENCIBILITY),
              TextOf(Strings::STAGES_SUBMISSION_INVENCIBILITY)};
    case O::dominance:
      return {TextOf(Strings::LOADING_SUBMISSION_DOMINANCE), TextOf(Strings::STAGES_SUBMISSION_DOMINANCE)};
    case O::keepTowers:
      return {TextOf(Strings::LOADING_SUBMISSION_KEEPTOWERS), TextOf(Strings::STAGES_SUBMISSION_KEEPTOWERS)};
    case O::oneTowerNoDamage:
      return {TextOf(Strings::LOADING_SUBMISSION_ONETOWERNODAMAGE),
              TextOf(Strings::STAGES_SUBMISSION_ONETOWERNODAMAGE)};
    case O::allTowersNoDamage:
      return {TextOf(Strings::LOADING_SUBMISSION_ALLTOWERSNODAMAGE),
              TextOf(Strings::STAGES_SUBMISSION_ALLTOWERSNODAMAGE)};
    case O::killHero:
      return {Strings::LOADING_SUBMISSION_KILLHERO1.str() + hero + " " + n +
                  Strings::LOADING_SUBMISSION_KILLHERO2.str(),
              Strings::STAGES_SUBMISSION_KILLHERO1.str() + n + Strings::STAGES_SUBMISSION_KILLHERO2.str()};
    case O::killingSpree:
      return {Strings::LOADING_SUBMISSION_KILLINGSPREE1.str() + n +
                  Strings::LOADING_SUBMISSION_KILLINGSPREE2.str(),
              Strings::STAGES_SUBMISSION_KILLINGSPREE.str() + n};
    case O::sourceNoDamage:
      return {TextOf(Strings::LOADING_SUBMISSION_SOURCENODAMAGE),
              TextOf(Strings::STAGES_SUBMISSION_SOURCENODAMAGE)};
    default:
      return {};
  }
}

}  // namespace

MapsAttributesController MapsAttributesController::empty() {
  MapsAttributesController record;
  record.stageName = "empty";
  return record;
}

// Starts from a full copy and then resets what ties the record to a menu. The list is rebuilt
// because the plain copy shares its pointer, and adding a hero to one record would change the
// other; the hero objects themselves remain shared. A null list becomes an empty one. The result
// is a plain MapsAttributesController even when called on a derived record.
MapsAttributesController MapsAttributesController::Clone() const {
  MapsAttributesController copy = *this;
  copy.isHeroesSelectable = true;
  copy.card = nullptr;
  copy.menuList = nullptr;
  copy.listIndex = 0;
  copy.enemyHeroes =
      std::make_shared<std::vector<HeroConfigPtr>>(enemyHeroes ? *enemyHeroes : std::vector<HeroConfigPtr>{});
  return copy;
}

// Copies field by field into statics, so they describe one match at a time and a later call
// overwrites them. The selectable, unlockable and locked flags and the menu fields are not passed
// on. A field added to the record reaches the match only if it is also assigned here.
void MapsAttributesController::LoadMap() const {
  MapInfoLoader::hint = hint;
  MapInfoLoader::victoryBonus = victoryBonus;
  MapInfoLoader::isQuickMatch = isQuickMatch;
  MapInfoLoader::isArenaMatch = isArenaMatch;
  MapInfoLoader::stageName = stageName;
  MapInfoLoader::unityMap = unityMap;
  MapInfoLoader::matchTime = matchTime;
  MapInfoLoader::id = id;
  MapInfoLoader::illumination = illumination;
  MapInfoLoader::weather = weather;
  MapInfoLoader::towerAmount = towersAmount;
  MapInfoLoader::primaryObjective = primaryObjective;
  MapInfoLoader::secondaryObjectiveOne = secondaryObjective1;
  MapInfoLoader::secondaryObjectiveTwo = secondaryObjective2;
  MapInfoLoader::enemyHeroNameObjective = enemyHeroNameObjective;
  MapInfoLoader::killsHeroQuantityObjective = killsHeroQuantityObjective;
  MapInfoLoader::killsSpreeQuantityObjective = killsSpreeQuantityObjective;
  MapInfoLoader::dominanceObjective = dominanceObjective;
  MapInfoLoader::enemyHeroes = enemyHeroes;
  MapInfoLoader::firstRewards = firstRewards;
  MapInfoLoader::rewards = rewards;
  // The names change on the way: the short texts become the descriptions and the Big texts the big
  // descriptions.
  MapInfoLoader::secondaryDescription1 = objective1;
  MapInfoLoader::secondaryDescription2 = objective2;
  MapInfoLoader::secondaryBigDescription1 = objective1Big;
  MapInfoLoader::secondaryBigDescription2 = objective2Big;
  MapInfoLoader::sourceLevel = sourceLevel;
  MapInfoLoader::towerLevel = towerLevel;
  MapInfoLoader::minionLevel = minionLevel;
  MapInfoLoader::enemySourceLevel = enemySourceLevel;
  MapInfoLoader::enemyTowerLevel = enemyTowerLevel;
  MapInfoLoader::enemyMinionLevel = enemyMinionLevel;
  MapInfoLoader::enemyLevelUpTimeSource = enemyLevelUpTimeSource;
  MapInfoLoader::enemyLevelUpTimeTower = enemyLevelUpTimeTower;
  MapInfoLoader::enemyLevelUpTimeMinion = enemyLevelUpTimeMinion;
  MapInfoLoader::enemyLevelUpTimeHeroes = enemyLevelUpTimeHeroes;
}

// The scene name must match exactly, including case. A missing or unlisted name counts as two
// lanes, so a new one-lane scene has to be added here.
uint8_t MapsAttributesController::LanesOf(const OptionalText& sceneName) {
  if (!sceneName) return 2;
  const std::string& map = *sceneName;
  return map == "Map2" || map == "Map2_short" || map == "Map3" || map == "Map4" ? 1 : 2;
}

uint8_t MapsAttributesController::lanesCount() const { return LanesOf(unityMap); }

std::string MapsAttributesController::splashName() const {
  const std::string map = unityMap.value_or("");
  std::string name = lanesCount() == 1 ? "1_lane_" : "2_lanes_";
  // Only Map1 and Map2 vary with the illumination; other scenes use "day". Map3 gives
  // "1_lane_day_map3_small", while Map2_short, which adds no scene name, gives "1_lane_day_small".
  name += map == "Map1" || map == "Map2" ? std::string(MapInfoLoader::NameOf(illumination)) : "day";
  name += "_";
  if (map != "Map1" && map != "Map2" && map != "Map2_short") name += Lower(map) + "_";
  return name + "small";
}

bool MapsAttributesController::mainObjectiveComplete() const {
  const Profile* profile = Profile::instance();
  // Without a live profile the stage counts as not complete.
  return profile && profile->RestoreInt(SaveKey::StageKey(id, SaveKey::MAP_MAIN_OBJECTIVE)) == 1;
}

std::string MapsAttributesController::ToString() const {
  std::string heroes = "{ ";
  // The conditional yields a temporary vector, and the const reference keeps it alive to the end
  // of the function. A null list prints like an empty one, as "{ }".
  const auto& list = enemyHeroes ? *enemyHeroes : std::vector<HeroConfigPtr>{};
  for (size_t i = 0; i < list.size(); ++i) {
    heroes += "[" + std::to_string(i) + "]" + (list[i] ? list[i]->ToString() : std::string("null"));
    if (i + 1 < list.size()) heroes += ", ";
  }
  heroes += list.empty() ? "}" : " }";
  return std::to_string(id) + " " + stageName.value_or("") + " " +
         std::string(MapInfoLoader::NameOf(primaryObjective)) + " " + heroes;
}

void MapsAttributesController::SetSecondaryObjective(int slot, Objective objective, int quantity,
                                                     const OptionalText& hero) {
  const ObjectiveTexts texts = TextsOf(objective, quantity, hero.value_or(""));
  const bool known = texts.big || texts.small || objective != Objective::none;
  // Slot 1 selects the first set of fields and any other number the second. The references are
  // bound once so that objective, short text and long text land in the same slot.
  Objective& slotObjective = slot == 1 ? secondaryObjective1 : secondaryObjective2;
  OptionalText& small = slot == 1 ? objective1 : objective2;
  OptionalText& big = slot == 1 ? objective1Big : objective2Big;
  slotObjective = known ? objective : Objective::none;
  small = texts.small;
  big = texts.big;
  // These quantities belong to the record and not to a slot. If both slots are set to killHero,
  // with 3 and then 5, the record ends with 5. Other objectives leave the earlier values as they
  // are.
  if (objective == Objective::dominance) dominanceObjective = quantity;
  if (objective == Objective::killHero) {
    enemyHeroNameObjective = hero;
    killsHeroQuantityObjective = quantity;
  }
  if (objective == Objective::killingSpree) killsSpreeQuantityObjective = quantity;
}
