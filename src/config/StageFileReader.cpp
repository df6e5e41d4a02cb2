/*
 * Turns the stage elements of an XML tree into MapsAttributesController objects and adds them to
 * MapInformation::campaining under their numeric id. ReadStages walks the root's children and
 * hands each to ReadStage, which lets a StageBuilder fill a fresh object, header first and then
 * child by child, and adds it once the whole element has been read. Malformed content throws
 * StageError, which ReadStage turns into an error text and a false result; stages added before
 * that stay in the table. Unknown hero ids, skill templates and drops are only logged or reported,
 * and the stage still loads without them.
 */
#include "config/StageFileReader.h"

#include <cctype>
#include <stdexcept>

#include "config/Constants.h"
#include "config/HeroInformation.h"
#include "config/MapInformation.h"
#include "config/StaticDataReports.h"
#include "config/TextParse.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kSource = "Stages";

using Engine::XmlNode;
using Objective = MapInfoLoader::SecondaryObjective;

// Has its own type so that the catch in ReadStage takes just the failures raised here for a
// malformed stage; other exceptions pass through to the caller.
struct StageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Only absence throws: an attribute that is present but empty is returned as an empty string.
std::string Required(const XmlNode& node, const char* name) {
  const auto value = node.Attribute(name);
  if (!value) throw StageError(node.name() + ": missing attribute " + name);
  return *value;
}

// The number rules are those of TextParse::ParseInt: " +12 " gives 12, while "1.5", an empty text
// or a value beyond 32 bits throws.
int RequiredInt(const XmlNode& node, const char* name) {
  const std::string text = Required(node, name);
  const auto value = TextParse::ParseInt(text);
  if (!value) throw StageError(node.name() + ": " + name + " \"" + text + "\" is not a whole number");
  return *value;
}

// Case and surrounding white space do not matter, so " TRUE " is true, but "1" or "yes" throws.
// The message quotes the text as it stood in the file.
bool RequiredBool(const XmlNode& node, const char* name) {
  const std::string text = Required(node, name);
  const std::string folded = TextParse::ToLower(TextParse::Trim(text));
  if (folded == "true") return true;
  if (folded == "false") return false;
  throw StageError(node.name() + ": " + name + " \"" + text + "\" is not True or False");
}

// Expects text that has been through Fold, so that "KEEP_TOWERS" arrives as "keeptowers". A name
// outside the table gives nullopt, not an error.
std::optional<Objective> ObjectiveOfType(const std::string& folded) {
  static const std::pair<const char*, Objective> kTypes[] = {
      {"invencibility", Objective::invencibility},
      {"dominance", Objective::dominance},
      {"keeptowers", Objective::keepTowers},
      {"onetowernodamage", Objective::oneTowerNoDamage},
      {"alltowersnodamage", Objective::allTowersNoDamage},
      {"killhero", Objective::killHero},
      {"killingspree", Objective::killingSpree},
      {"sourcenodamage", Objective::sourceNoDamage},
  };
  for (const auto& [name, objective] : kTypes) {
    if (folded == name) return objective;
  }
  return std::nullopt;
}

// Serves one stage only, because objectivesRead_ runs on across calls. It holds a reference, so
// the stage must outlive the builder.
class StageBuilder {
 public:
  StageBuilder(MapsAttributesController& stage) : stage_(stage) {}

  void ReadHeader(const XmlNode& node, size_t position) {
    stage_.id = RequiredInt(node, "ID");
    // Stored as soon as the id is known, so that a failure in a later attribute is reported by
    // ReadStage with this id.
    MapInfoLoader::lastId = stage_.id;
    stage_.victoryBonus = RequiredInt(node, "VICTORY_BONUS");
    if (Constants::VERSION == Constants::VERSIONS::PREMIUM)
      stage_.victoryBonus *= Constants::PREMIUM_REWARD_MULTIPLIER;
    // Every value other than "tutorial" means timedSource; only a missing attribute fails the
    // stage.
    stage_.primaryObjective = StageFileReader::Fold(Required(node, "OBJECTIVE")) == "tutorial"
                                  ? MapInfoLoader::PrimaryObjective::tutorial
                                  : MapInfoLoader::PrimaryObjective::timedSource;
    stage_.matchTime = RequiredInt(node, "TIME");
    stage_.isQuickMatch = RequiredBool(node, "IS_QUICKMATCH");
    stage_.towersAmount = MapInfoLoader::TowersAmount::all;
    // Name and hint are looked up by the stage's place in the file, not by its id, so moving a
    // stage in the file changes which texts it gets. Without a table, or past its end, both are
    // empty.
    const auto& descriptions = Strings::MAP_DESCRIPTIONS;
    const bool named = descriptions && position < descriptions->size();
    stage_.stageName = named ? (*descriptions)[position].MapName.str() : std::string();
    stage_.hint = named ? (*descriptions)[position].MapHint.str() : std::string();
  }

  // Children may come in any order, since each branch fills its own fields. Text, comments and
  // elements with other names are passed over.
  void ReadChild(const XmlNode& child) {
    if (!child.isElement()) return;
    const std::string name = child.name();
    if (name == "MAP") return ReadMap(child);
    if (name == "SECONDARY_OBJECTIVES") return ReadObjectives(child);
    // A level element may be missing, which leaves its fields untouched, but once present it must
    // carry all of its attributes.
    if (name == "ALLIES_LEVEL") {
      stage_.sourceLevel = RequiredInt(child, "SOURCE");
      stage_.towerLevel = RequiredInt(child, "TOWERS");
      stage_.minionLevel = RequiredInt(child, "MINIONS");
    } else if (name == "ENEMIES_LEVEL") {
      stage_.enemySourceLevel = RequiredInt(child, "SOURCE");
      stage_.enemyTowerLevel = RequiredInt(child, "TOWERS");
      stage_.enemyMinionLevel = RequiredInt(child, "MINIONS");
    } else if (name == "ENEMEIS_LEVEL_UP_TIME") {
      // The element name is matched letter for letter, in the same spelling that StagesXML reads
      // and writes, so it can only change together with the data files.
      stage_.enemyLevelUpTimeHeroes = RequiredInt(child, "HEROES");
      stage_.enemyLevelUpTimeSource = RequiredInt(child, "SOURCE");
      stage_.enemyLevelUpTimeTower = RequiredInt(child, "TOWERS");
      stage_.enemyLevelUpTimeMinion = RequiredInt(child, "MINIONS");
    } else if (name == "HEROES") {
      for (const XmlNode& hero : child.ChildElements("HERO")) stage_.enemyHeroes->push_back(ReadHero(hero));
    } else if (name == "REWARDS") {
      // An absent attribute leaves the field alone, while a list that CheckedDrops rejects sets it
      // to empty.
      if (const auto first = child.Attribute("FIRST_REWARDS")) stage_.firstRewards = CheckedDrops(*first);
      if (const auto every = child.Attribute("REWARDS")) stage_.rewards = CheckedDrops(*every);
    }
  }

 private:
  void ReadMap(const XmlNode& node) {
    stage_.unityMap = Required(node, "ID");
    stage_.illumination = StageFileReader::Fold(Required(node, "ILLUMINATION")) == "night"
                              ? MapInfoLoader::IluminationKind::night
                              : MapInfoLoader::IluminationKind::day;
    // Unlike ILLUMINATION, this attribute is optional; absent or unknown weather counts as normal.
    const auto weather = node.Attribute("WEATHER");
    stage_.weather = weather && StageFileReader::Fold(*weather) == "winter" ? MapInfoLoader::Weather::winter
                                                                            : MapInfoLoader::Weather::normal;
  }

  void ReadObjectives(const XmlNode& node) {
    for (const XmlNode& objective : node.ChildElements("OBJECTIVE")) {
      // The first objective goes to slot 1 and the second to slot 2, after which the loop stops,
      // so a third is not even checked.
      const int slot = objectivesRead_ == 0 ? 1 : 2;
      ++objectivesRead_;
      // A missing TYPE fails the stage, but an unknown one fills the slot with none.
      const auto type = ObjectiveOfType(StageFileReader::Fold(Required(objective, "TYPE")));
      if (!type) {
        stage_.SetSecondaryObjective(slot, Objective::none, 0, std::nullopt);
      } else {
        // Only these three types need QUANTITY; for the others it is ignored and 0 is stored. A
        // killHero objective needs both QUANTITY and HERO.
        const bool quantified =
            *type == Objective::dominance || *type == Objective::killHero || *type == Objective::killingSpree;
        const int quantity = quantified ? RequiredInt(objective, "QUANTITY") : 0;
        const std::optional<std::string> hero = *type == Objective::killHero
                                                    ? std::optional<std::string>(Required(objective, "HERO"))
                                                    : std::nullopt;
        stage_.SetSecondaryObjective(slot, *type, quantity, hero);
      }
      if (slot == 2) break;
    }
  }

  HeroConfigPtr ReadHero(const XmlNode& node) {
    auto hero = std::make_shared<HeroConfig>(Required(node, "ID"), RequiredInt(node, "LEVEL"),
                                             RequiredInt(node, "SKIN"));
    if (const XmlNode bonus = node.Child("ATTRIBUTE_BONUS")) ReadBonus(bonus, *hero->attributes);
    // Any id that contains "random" once folded, such as "RANDOM_1", has its SKILLS element left
    // unread.
    if (StageFileReader::Fold(hero->id).find("random") == std::string::npos) {
      if (const XmlNode skills = node.Child("SKILLS")) ReadSkills(skills, *hero);
    }
    // An unknown id does not fail the stage: it is reported, and the hero becomes a random one
    // with the level, skin and bonuses read above.
    if (!HeroInformation::CheckValidHeroID(hero->id)) {
      StaticDataReports::Critical("Trying to set an invalid hero id[" + hero->id + "] in Campaining " +
                                      std::to_string(stage_.id) + " in version " + Constants::currentVersion,
                                  kSource);
      hero->id = "random";
    }
    return hero;
  }

  // The file holds bonuses in tenths as whole numbers, so <HP>25</HP> is stored as 2.5. Unknown
  // element names are ignored, and of two with the same name the later one wins.
  static void ReadBonus(const XmlNode& node, HeroConfig::HERO_ATTRIBUTES& bonus) {
    // The table points into this call's `bonus`, so it must be rebuilt each time and cannot be
    // static.
    const std::pair<const char*, float*> kFields[] = {{"HP", &bonus.HP},           {"DAMAGE", &bonus.Damage},
                                                      {"ARMOR", &bonus.Armor},     {"MOVE", &bonus.Move},
                                                      {"ABILITY", &bonus.Ability}, {"RANGE", &bonus.Range}};
    for (const XmlNode& child : node.ChildElements()) {
      for (const auto& [name, field] : kFields) {
        if (child.name() != name) continue;
        const auto value = TextParse::ParseInt(child.InnerText());
        if (!value) throw StageError(std::string("ATTRIBUTE_BONUS: ") + name + " is not a whole number");
        *field = static_cast<float>(*value) / 10.0f;
      }
    }
  }

  void ReadSkills(const XmlNode& node, HeroConfig& hero) {
    std::vector<HeroConfig::SKILL_REPLACE> replacements;
    for (const XmlNode& skill : node.Children()) {
      const int slot = RequiredInt(skill, "ID");
      const std::string prefab = Required(skill, "PREFAB");
      // One unknown template costs only its own replacement; the skills after it are still read.
      if (!MapInformation::SkillTemplateExists(prefab)) {
        StaticDataReports::Critical("Ignoring skill template[" + prefab + "] of hero " + hero.id +
                                        " in Campaining " + std::to_string(stage_.id) +
                                        ": no such template under Skills/",
                                    kSource);
        continue;
      }
      replacements.emplace_back(slot, prefab);
    }
    // When no replacement is left, newSkills keeps what the hero was created with instead of
    // becoming an empty list.
    if (!replacements.empty()) hero.newSkills = std::move(replacements);
  }

  // Gives the list back unchanged when it is accepted and nullopt when the loot table rejects it.
  // An empty list, or a loot table without a check, counts as accepted; testing checkDrops first
  // keeps an unset one from being called.
  static std::optional<std::string> CheckedDrops(const std::string& drops) {
    const auto& loot = MapInformation::loot();
    if (drops.empty() || !loot.checkDrops || loot.checkDrops(drops, "||")) return drops;
    Engine::Debug::LogWarning("reward list \"" + drops + "\" names drops the loot table does not have",
                              kSource);
    return std::nullopt;
  }

  MapsAttributesController& stage_;
  // Kept across ReadObjectives calls, so a second SECONDARY_OBJECTIVES element goes on at slot 2.
  int objectivesRead_ = 0;
};

}  // namespace

// "One_Tower_No_Damage" becomes "onetowernodamage". White space is kept, so " night" does not
// equal "night". The cast to unsigned char is needed because std::tolower is undefined for
// negative values.
std::string StageFileReader::Fold(std::string_view text) {
  std::string folded;
  for (const char c : text) {
    if (c != '_') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

bool StageFileReader::ReadStage(const XmlNode& node, size_t position, std::string& error) {
  try {
    if (!node.isElement()) throw StageError("a node that is not a stage element stands among the stages");
    // Nothing else holds the object until Add succeeds, so a stage that fails halfway is released
    // here and never reaches the table half filled.
    auto stage = std::make_shared<MapsAttributesController>();
    StageBuilder builder(*stage);
    builder.ReadHeader(node, position);
    for (const XmlNode& child : node.Children()) builder.ReadChild(child);
    // The table is keyed by int8_t. Without this check the cast below would turn id 300 into 44
    // and file the stage under another id.
    if (stage->id < INT8_MIN || stage->id > INT8_MAX) throw StageError("stage id out of range -128 to 127");
    if (!MapInformation::campaining.Add(static_cast<int8_t>(stage->id), stage))
      throw StageError("stage id already in the table");
  } catch (const StageError& e) {
    // The position counts from 0, so the fourth stage with id 7 might read "stage 3 (id 7): MAP:
    // missing attribute ID".
    error = "stage " + std::to_string(position) + " (id " + std::to_string(MapInfoLoader::lastId) +
            "): " + e.what();
    return false;
  }
  return true;
}

bool StageFileReader::ReadStages(const XmlNode& root, std::string& error) {
  size_t position = 0;
  for (const XmlNode& node : root.Children()) {
    if (!ReadStage(node, position++, error)) return false;
  }
  return true;
}
