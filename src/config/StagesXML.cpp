/*
 * Converts stage file text to the typed StagesXML model and back, and sums up the power of a
 * stage's heroes. FromXML parses the text, checks the root and passes each STAGE element to
 * ReadStage, which uses smaller readers for levels and heroes; ToXML runs the matching writers
 * over the same structure. Readers and writers share their element and attribute names only by
 * repeating them, so a name changed on one side must change on the other for a file to survive the
 * round trip.
 */
#include "config/StagesXML.h"

#include "config/HeroInformation.h"
#include "config/XmlCodec.h"

namespace XML {

namespace {

using Engine::XmlNode;
using M = MapInfoLoader;

void ReadLevels(const XmlNode& node, MapLevelsXML& levels) {
  XmlCodec::ReadInteger(node, "SOURCE", levels.source);
  XmlCodec::ReadInteger(node, "TOWERS", levels.towers);
  XmlCodec::ReadInteger(node, "MINIONS", levels.minions);
}

// The node is taken by value but still refers to the element in the caller's document, so callers
// can pass the result of AppendChild directly and the writes land in the tree.
void WriteLevels(XmlNode node, const MapLevelsXML& levels) {
  XmlCodec::Write(node, "SOURCE", levels.source);
  XmlCodec::Write(node, "TOWERS", levels.towers);
  XmlCodec::Write(node, "MINIONS", levels.minions);
}

// Bonuses are child elements holding text, unlike LEVEL and SKIN, which are attributes. A missing
// child leaves `value` as it was; one that is not a whole number throws the std::runtime_error
// that FromXML promises.
void ReadBonusValue(const XmlNode& node, const char* name, int& value) {
  const XmlNode child = node.Child(name);
  if (!child) return;
  const auto parsed = TextParse::ParseInt(child.InnerText());
  if (!parsed) throw std::runtime_error(std::string("ATTRIBUTE_BONUS.") + name + ": expected a whole number");
  value = *parsed;
}

MapHeroXML ReadHero(const XmlNode& node) {
  MapHeroXML hero;
  XmlCodec::ReadText(node, "ID", hero.id);
  XmlCodec::ReadInteger(node, "LEVEL", hero.level);
  XmlCodec::ReadInteger(node, "SKIN", hero.skin);
  // The values stay in the file's whole tenths: 25 is kept as 25 here, where StageFileReader makes
  // it 2.5. The optional is set only when the element exists, so WriteHero can leave it out again.
  if (const XmlNode bonus = node.Child("ATTRIBUTE_BONUS")) {
    MapHeroXML::MapHeroAttributesXML values;
    ReadBonusValue(bonus, "HP", values.hp);
    ReadBonusValue(bonus, "DAMAGE", values.damage);
    ReadBonusValue(bonus, "ARMOR", values.armor);
    ReadBonusValue(bonus, "MOVE", values.move);
    ReadBonusValue(bonus, "ABILITY", values.ability);
    ReadBonusValue(bonus, "RANGE", values.range);
    hero.attributeBonus = values;
  }
  if (const XmlNode skills = node.Child("SKILLS")) {
    // Set before the loop so that an empty SKILLS element gives an empty list instead of none, and
    // is written back as an empty element.
    hero.skillsReplace.emplace();
    for (const XmlNode& element : skills.ChildElements("SKILL")) {
      MapHeroXML::MapHeroSkillXML skill;
      XmlCodec::ReadInteger(element, "ID", skill.id);
      XmlCodec::ReadText(element, "PREFAB", skill.prefab);
      hero.skillsReplace->push_back(std::move(skill));
    }
  }
  return hero;
}

void WriteHero(XmlNode node, const MapHeroXML& hero) {
  node.SetAttribute("ID", hero.id);
  XmlCodec::Write(node, "LEVEL", hero.level);
  XmlCodec::Write(node, "SKIN", hero.skin);
  if (hero.attributeBonus) {
    XmlNode bonus = node.AppendChild("ATTRIBUTE_BONUS");
    const auto& b = *hero.attributeBonus;
    const std::pair<const char*, int> values[] = {{"HP", b.hp},           {"DAMAGE", b.damage},
                                                  {"ARMOR", b.armor},     {"MOVE", b.move},
                                                  {"ABILITY", b.ability}, {"RANGE", b.range}};
    // Once a hero has bonuses, all six are written, zeros included, even if the file it came from
    // named only one.
    for (const auto& [name, value] : values) bonus.AppendChild(name).SetText(std::to_string(value));
  }
  if (hero.skillsReplace) {
    XmlNode skills = node.AppendChild("SKILLS");
    for (const auto& skill : *hero.skillsReplace) {
      XmlNode element = skills.AppendChild("SKILL");
      XmlCodec::Write(element, "ID", skill.id);
      // An unset prefab leaves the attribute out, which keeps it distinct from an empty one.
      if (skill.prefab) element.SetAttribute("PREFAB", *skill.prefab);
    }
  }
}

// Each section is read only if its element exists; otherwise the defaults from the StageXML
// declaration stand.
StageXML ReadStage(const XmlNode& node) {
  StageXML stage;
  XmlCodec::ReadInteger(node, "ID", stage.id);
  XmlCodec::ReadEnum(node, "OBJECTIVE", stage.primaryObjective, M::ParsePrimaryObjective);
  XmlCodec::ReadInteger(node, "TIME", stage.time);
  XmlCodec::ReadBool(node, "IS_QUICKMATCH", stage.isQuickMatch);
  XmlCodec::ReadInteger(node, "VICTORY_BONUS", stage.victoryBonus);
  if (const XmlNode map = node.Child("MAP")) {
    XmlCodec::ReadText(map, "ID", stage.map.sceneName);
    XmlCodec::ReadText(map, "ILLUMINATION", stage.map.illumination);
    XmlCodec::ReadEnum(map, "WEATHER", stage.map.weather, M::ParseWeather);
    // StageFileReader does not look at TOWERS_AMOUNT and sets all towers for every stage, so this
    // value matters only to users of the model.
    XmlCodec::ReadEnum(map, "TOWERS_AMOUNT", stage.map.towersAmount, M::ParseTowersAmount);
  }
  if (const XmlNode objectives = node.Child("SECONDARY_OBJECTIVES")) {
    // Every objective is kept in file order, with no limit of two as in StageFileReader.
    for (const XmlNode& element : objectives.ChildElements("OBJECTIVE")) {
      MapSecondaryObjectiveXML objective;
      XmlCodec::ReadEnum(element, "TYPE", objective.type, M::ParseSecondaryObjective);
      XmlCodec::ReadInteger(element, "QUANTITY", objective.quantity);
      XmlCodec::ReadText(element, "HERO", objective.hero);
      stage.secondaryObjectives.push_back(std::move(objective));
    }
  }
  if (const XmlNode levels = node.Child("ALLIES_LEVEL")) ReadLevels(levels, stage.alliesLevel);
  if (const XmlNode levels = node.Child("ENEMIES_LEVEL")) ReadLevels(levels, stage.enemiesLevel);
  // This spelling is the file's own name for the element; WriteStage and StageFileReader use it
  // too.
  if (const XmlNode times = node.Child("ENEMEIS_LEVEL_UP_TIME")) {
    XmlCodec::ReadInteger(times, "HEROES", stage.levelUpTime.heroes);
    XmlCodec::ReadInteger(times, "SOURCE", stage.levelUpTime.source);
    XmlCodec::ReadInteger(times, "TOWERS", stage.levelUpTime.towers);
    XmlCodec::ReadInteger(times, "MINIONS", stage.levelUpTime.minions);
  }
  if (const XmlNode heroes = node.Child("HEROES")) {
    // A new StageXML already holds one default hero. Without the clear it would stay in front of
    // the heroes from the file and be counted by GetPower. With no HEROES element the default hero
    // remains.
    stage.heroes.clear();
    for (const XmlNode& element : heroes.ChildElements("HERO")) stage.heroes.push_back(ReadHero(element));
  }
  // Absent rewards stay unset, which is how WriteStage knows to leave the element out.
  if (const XmlNode rewards = node.Child("REWARDS")) {
    MapRewardsXML values;
    XmlCodec::ReadText(rewards, "FIRST_REWARDS", values.firstRewards);
    XmlCodec::ReadText(rewards, "REWARDS", values.rewards);
    stage.rewards = values;
  }
  return stage;
}

// Writes every section except REWARDS even when it holds only defaults, so empty
// SECONDARY_OBJECTIVES and HEROES elements can appear.
void WriteStage(XmlNode node, const StageXML& stage) {
  XmlCodec::Write(node, "ID", stage.id);
  // The names from NameOf must be ones that the matching Parse function accepts, or ReadStage
  // could not read back what is written here.
  node.SetAttribute("OBJECTIVE", M::NameOf(stage.primaryObjective));
  XmlCodec::Write(node, "TIME", stage.time);
  XmlCodec::Write(node, "IS_QUICKMATCH", stage.isQuickMatch);
  XmlCodec::Write(node, "VICTORY_BONUS", stage.victoryBonus);
  XmlNode map = node.AppendChild("MAP");
  map.SetAttribute("ID", stage.map.sceneName);
  map.SetAttribute("ILLUMINATION", stage.map.illumination);
  map.SetAttribute("WEATHER", M::NameOf(stage.map.weather));
  map.SetAttribute("TOWERS_AMOUNT", M::NameOf(stage.map.towersAmount));
  XmlNode objectives = node.AppendChild("SECONDARY_OBJECTIVES");
  for (const auto& objective : stage.secondaryObjectives) {
    XmlNode element = objectives.AppendChild("OBJECTIVE");
    element.SetAttribute("TYPE", M::NameOf(objective.type));
    XmlCodec::Write(element, "QUANTITY", objective.quantity);
    if (objective.hero) element.SetAttribute("HERO", *objective.hero);
  }
  WriteLevels(node.AppendChild("ALLIES_LEVEL"), stage.alliesLevel);
  WriteLevels(node.AppendChild("ENEMIES_LEVEL"), stage.enemiesLevel);
  XmlNode times = node.AppendChild("ENEMEIS_LEVEL_UP_TIME");
  XmlCodec::Write(times, "HEROES", stage.levelUpTime.heroes);
  XmlCodec::Write(times, "SOURCE", stage.levelUpTime.source);
  XmlCodec::Write(times, "TOWERS", stage.levelUpTime.towers);
  XmlCodec::Write(times, "MINIONS", stage.levelUpTime.minions);
  XmlNode heroes = node.AppendChild("HEROES");
  for (const MapHeroXML& hero : stage.heroes) WriteHero(heroes.AppendChild("HERO"), hero);
  if (stage.rewards) {
    XmlNode rewards = node.AppendChild("REWARDS");
    rewards.SetAttribute("FIRST_REWARDS", stage.rewards->firstRewards);
    rewards.SetAttribute("REWARDS", stage.rewards->rewards);
  }
}

}  // namespace

// The sum is cached and not tied to changes in `heroes`. If two heroes of 10 and 15 gave 25 and
// one is then removed, GetPower(false) still returns 25 until a call with `refresh` set. A stage
// without heroes caches 0, which also counts as computed.
float StageXML::GetPower(bool refresh) {
  if (_power && !refresh) return *_power;
  float power = 0;
  for (const MapHeroXML& hero : heroes) power += HeroInformation::GetPowerHero(hero);
  _power = power;
  return power;
}

// Unset stages and an empty list both give a bare STAGES root, which FromXML reads back as unset.
std::string StagesXML::ToXML() const {
  Engine::XmlDocument document = Engine::XmlDocument::Create("STAGES");
  XmlNode root = document.RootElement();
  if (stages) {
    for (const StageXML& stage : *stages) WriteStage(root.AppendChild("STAGE"), stage);
  }
  return document.ToString();
}

std::unique_ptr<StagesXML> StagesXML::FromXML(const std::string& text) {
  Engine::XmlParseError error;
  const auto document = Engine::XmlDocument::Parse(text, error);
  // Text that is not XML throws, while well-formed XML with another root returns null below, so
  // callers have two outcomes to handle.
  if (!document) throw std::runtime_error("stage file does not parse " + error.ToString());
  const XmlNode root = document->RootElement();
  if (root.name() != "STAGES") return nullptr;
  auto result = std::make_unique<StagesXML>();
  const auto elements = root.ChildElements("STAGE");
  // Without any STAGE element, `stages` stays unset instead of becoming an empty list.
  if (!elements.empty()) {
    result->stages.emplace();
    // An exception from ReadStage ends the whole read; the stages collected so far are released
    // with `result`.
    for (const XmlNode& element : elements) result->stages->push_back(ReadStage(element));
  }
  return result;
}

}  // namespace XML
