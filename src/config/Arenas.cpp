/*
 * Converts arena configuration between XML text and ArenaInfoLoader records, in both directions.
 * FromXML parses the text, checks the root and passes each ARENA element to ReadArena, which fills
 * a fresh record section by section; ToXML builds the same tree again through WriteArena. The
 * helpers keep no state between calls. Reader and writer each spell out the element and attribute
 * names, so a renamed or added attribute has to be changed on both sides or saved data will not
 * read back.
 */
#include "config/Arenas.h"

#include <array>
#include <utility>

#include "config/XmlCodec.h"

namespace {

using Engine::XmlNode;
using M = MapInfoLoader;

// Shared by ReadTag and TagText, so both directions agree on the spelling. The order here is the
// order in which TagText writes the names. A name must not contain a blank, because ReadTag splits
// the attribute at blanks.
constexpr std::array<std::pair<const char*, Loot::LootTag>, 9> kTagNames{
    {{"Free", Loot::LootTag::Free},
     {"Badge", Loot::LootTag::Badge},
     {"Arena_01", Loot::LootTag::Arena_01},
     {"Arena_02", Loot::LootTag::Arena_02},
     {"Arena_03", Loot::LootTag::Arena_03},
     {"Arena_04", Loot::LootTag::Arena_04},
     {"Arena_05", Loot::LootTag::Arena_05},
     {"Arena_06", Loot::LootTag::Arena_06},
     {"Arena_07", Loot::LootTag::Arena_07}}};

// Without a TAG attribute the caller's value stays. Names are combined with OR, so their order and
// repeats do not matter: "Badge Arena_01" and "Arena_01 Badge Badge" both give Badge | Arena_01.
void ReadTag(const XmlNode& node, Loot::LootTag& tag) {
  const auto text = node.Attribute("TAG");
  if (!text) return;
  int32_t flags = 0;
  for (const std::string& word : TextParse::SplitNonEmpty(*text, " ")) {
    bool known = false;
    for (const auto& [name, flag] : kTagNames) {
      if (word == name) flags |= static_cast<int32_t>(flag), known = true;
    }
    // One unknown name rejects the whole attribute instead of being dropped from the set.
    if (!known) XmlCodec::Fail(node, "TAG", *text, "loot tag names separated by blanks");
  }
  // Assigned only after every word was recognised. Text that yields no words clears the tag to 0,
  // unlike an absent attribute.
  tag = static_cast<Loot::LootTag>(flags);
}

// The inverse of ReadTag: joins the names of the set bits with single blanks. A tag of 0 gives
// empty text, and bits that have no entry in kTagNames do not appear in the result.
std::string TagText(Loot::LootTag tag) {
  std::string text;
  for (const auto& [name, flag] : kTagNames) {
    if ((static_cast<int32_t>(tag) & static_cast<int32_t>(flag)) == 0) continue;
    if (!text.empty()) text += " ";
    text += name;
  }
  return text;
}

// Reads a list such as "100 200" into {100, 200}. The number of values and their order are not
// checked here, so code that expects a lower and an upper bound must check the size itself.
void ReadRange(const XmlNode& node, std::string_view name, std::vector<int32_t>& range) {
  const auto text = node.Attribute(name);
  if (!text) return;
  std::vector<int32_t> values;
  for (const std::string& word : TextParse::SplitNonEmpty(*text, " ")) {
    const auto value = TextParse::ParseInt(word);
    // The next line dereferences value, so this step relies on Fail not returning.
    if (!value) XmlCodec::Fail(node, name, *text, "whole numbers separated by blanks");
    values.push_back(*value);
  }
  // Replaces the old list as a whole, and only once every word has parsed; values are never
  // appended to what the caller had.
  range = std::move(values);
}

std::string RangeText(const std::vector<int32_t>& range) {
  std::string text;
  // The text is empty only before the first number, so the blank goes between values and not at
  // the ends: {10, 20} becomes "10 20". An empty list gives empty text.
  for (const int32_t value : range) text += (text.empty() ? "" : " ") + std::to_string(value);
  return text;
}

void ReadLevels(const XmlNode& node, ArenaInfoLoader::UnitLevels& levels) {
  XmlCodec::ReadInteger(node, "SOURCE", levels.source);
  XmlCodec::ReadInteger(node, "TOWERS", levels.towers);
  XmlCodec::ReadInteger(node, "MINIONS", levels.minions);
}

// Takes the node by value because WriteArena passes the temporary that AppendChild returns, which
// a non-const reference could not bind to.
void WriteLevels(XmlNode node, const ArenaInfoLoader::UnitLevels& levels) {
  XmlCodec::Write(node, "SOURCE", levels.source);
  XmlCodec::Write(node, "TOWERS", levels.towers);
  XmlCodec::Write(node, "MINIONS", levels.minions);
}

// Starts from a default-constructed record, so a section missing from the XML keeps the defaults
// of ArenaInfoLoader.
ArenaInfoLoader ReadArena(const XmlNode& node) {
  ArenaInfoLoader arena;
  XmlCodec::ReadInteger(node, "ID", arena.id);
  XmlCodec::ReadText(node, "NAME", arena.stageName);
  ReadTag(node, arena.lootTag);
  XmlCodec::ReadEnum(node, "OBJECTIVE", arena.objective, M::ParsePrimaryObjective);
  XmlCodec::ReadInteger(node, "TIME", arena.time);
  XmlCodec::ReadInteger(node, "TROPHIES_ENTRY", arena.minTrophies);
  XmlCodec::ReadInteger(node, "VICTORY_BONUS", arena.victoryBonus);
  if (const XmlNode objectives = node.Child("SECONDARY_OBJECTIVES")) {
    // OBJECTIVE is the name of the child element and also of the attribute inside it that holds
    // the objective's kind. Entries are appended in the order the loop meets them.
    for (const XmlNode& element : objectives.ChildElements("OBJECTIVE")) {
      ArenaInfoLoader::SecondaryObjectiveArena objective;
      XmlCodec::ReadEnum(element, "OBJECTIVE", objective.objective, M::ParseSecondaryObjective);
      XmlCodec::ReadInteger(element, "QUANTITY", objective.quantity);
      XmlCodec::ReadText(element, "HERO", objective.hero);
      arena.secondaryObjectives.push_back(std::move(objective));
    }
  }
  if (const XmlNode map = node.Child("MAP")) {
    XmlCodec::ReadText(map, "SCENE", arena.mapInfo.sceneName);
    XmlCodec::ReadEnum(map, "ILLUMINATION", arena.mapInfo.illumination, M::ParseIlumination);
    XmlCodec::ReadEnum(map, "WEATHER", arena.mapInfo.weather, M::ParseWeather);
    XmlCodec::ReadEnum(map, "TOWERS_AMOUNT", arena.mapInfo.towersAmount, M::ParseTowersAmount);
    XmlCodec::ReadInteger(map, "HEROES_PER_TEAM", arena.mapInfo.heroesPerTeam);
    XmlCodec::ReadInteger(map, "MINIONS_PER_TEAM", arena.mapInfo.minionsPerTeam);
  }
  if (const XmlNode levels = node.Child("ALLIES_LV")) ReadLevels(levels, arena.alliesLevels);
  if (const XmlNode levels = node.Child("ENEMIES_LV")) ReadLevels(levels, arena.enemiesLevels);
  if (const XmlNode rewards = node.Child("REWARDS")) {
    ReadRange(rewards, "GOLD_RANGE", arena.rewards.goldRewardRange);
    ReadRange(rewards, "GEM_RANGE", arena.rewards.gemRewardRange);
    ReadRange(rewards, "XP_RANGE", arena.rewards.xpRewardRange);
    if (const XmlNode chests = rewards.Child("CHESTS")) {
      // Each CHEST adds its own entry; two with the same ID stay separate and their quantities are
      // not summed.
      for (const XmlNode& element : chests.ChildElements("CHEST")) {
        ArenaInfoLoader::Rewards::ChestReward chest;
        XmlCodec::ReadInteger(element, "ID", chest.id);
        XmlCodec::ReadInteger(element, "QUANTITY", chest.quantity);
        arena.rewards.chestReward.push_back(chest);
      }
    }
  }
  return arena;
}

// Writes every section even when its list is empty, so the output has the same outline for each
// arena. Only HERO is left out when it has no value.
void WriteArena(XmlNode node, const ArenaInfoLoader& arena) {
  XmlCodec::Write(node, "ID", arena.id);
  node.SetAttribute("NAME", arena.stageName);
  node.SetAttribute("TAG", TagText(arena.lootTag));
  node.SetAttribute("OBJECTIVE", M::NameOf(arena.objective));
  XmlCodec::Write(node, "TIME", arena.time);
  XmlCodec::Write(node, "TROPHIES_ENTRY", arena.minTrophies);
  XmlCodec::Write(node, "VICTORY_BONUS", arena.victoryBonus);
  XmlNode objectives = node.AppendChild("SECONDARY_OBJECTIVES");
  for (const auto& objective : arena.secondaryObjectives) {
    XmlNode element = objectives.AppendChild("OBJECTIVE");
    element.SetAttribute("OBJECTIVE", M::NameOf(objective.objective));
    XmlCodec::Write(element, "QUANTITY", objective.quantity);
    // An unset hero writes no attribute, which keeps "no hero" distinct from a hero with an empty
    // name.
    if (objective.hero) element.SetAttribute("HERO", *objective.hero);
  }
  XmlNode map = node.AppendChild("MAP");
  map.SetAttribute("SCENE", arena.mapInfo.sceneName);
  map.SetAttribute("ILLUMINATION", M::NameOf(arena.mapInfo.illumination));
  map.SetAttribute("WEATHER", M::NameOf(arena.mapInfo.weather));
  map.SetAttribute("TOWERS_AMOUNT", M::NameOf(arena.mapInfo.towersAmount));
  XmlCodec::Write(map, "HEROES_PER_TEAM", arena.mapInfo.heroesPerTeam);
  XmlCodec::Write(map, "MINIONS_PER_TEAM", arena.mapInfo.minionsPerTeam);
  WriteLevels(node.AppendChild("ALLIES_LV"), arena.alliesLevels);
  WriteLevels(node.AppendChild("ENEMIES_LV"), arena.enemiesLevels);
  XmlNode rewards = node.AppendChild("REWARDS");
  rewards.SetAttribute("GOLD_RANGE", RangeText(arena.rewards.goldRewardRange));
  rewards.SetAttribute("GEM_RANGE", RangeText(arena.rewards.gemRewardRange));
  rewards.SetAttribute("XP_RANGE", RangeText(arena.rewards.xpRewardRange));
  XmlNode chests = rewards.AppendChild("CHESTS");
  for (const auto& chest : arena.rewards.chestReward) {
    XmlNode element = chests.AppendChild("CHEST");
    XmlCodec::Write(element, "ID", chest.id);
    XmlCodec::Write(element, "QUANTITY", chest.quantity);
  }
}

}  // namespace

std::unique_ptr<Arenas> Arenas::FromXML(const std::string& text) {
  Engine::XmlParseError error;
  const auto document = Engine::XmlDocument::Parse(text, error);
  if (!document) throw std::runtime_error("arena file does not parse " + error.ToString());
  const XmlNode root = document->RootElement();
  // Checked before any arena is read, so a document with another root gives null even if its
  // contents would fail to convert.
  if (root.name() != "ARENAS_DATA") return nullptr;
  auto result = std::make_unique<Arenas>();
  // A root without ARENAS still gives a result, with an empty list; callers can tell that apart
  // from null.
  if (const XmlNode list = root.Child("ARENAS")) {
    // An exception from one arena leaves the function and the unique_ptr frees the partial result,
    // so a caller never receives a shortened list.
    for (const XmlNode& element : list.ChildElements("ARENA")) result->arenas.push_back(ReadArena(element));
  }
  return result;
}

std::string Arenas::ToXML() const {
  Engine::XmlDocument document = Engine::XmlDocument::Create("ARENAS_DATA");
  XmlNode list = document.RootElement().AppendChild("ARENAS");
  // Arenas are written in vector order. With none, an ARENAS element without children remains,
  // which FromXML reads as an empty list.
  for (const ArenaInfoLoader& arena : arenas) WriteArena(list.AppendChild("ARENA"), arena);
  return document.ToString();
}
