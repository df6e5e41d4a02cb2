#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "localization/StringsRecords.h"
#include "localization/Text.h"

using HeroStringsRef = std::shared_ptr<const HeroStrings>;
using HeroStringsByKey = std::map<std::string, HeroStringsRef, std::less<>>;
using HeroStringsById = std::map<int, HeroStringsRef>;
using MapStringsArray = std::vector<MapStrings>;
using ItemStringsByNumber = std::map<std::uint8_t, ItemStrings>;
using ItemStringsArray = std::vector<ItemStrings>;
using EquipmentStringsArray = std::vector<EquipmentStrings>;
using ChestNames = std::map<std::string, Text, std::less<>>;
using ArenaNames = std::map<std::int8_t, Text>;

// The game's only source of displayed text: one static field per text key, one stat-line array per hero
// skill, and the record containers. It holds one language at a time; a language table overwrites the
// fields and replaces the containers it builds. Main thread only; nothing in it is saved.
//
// The fields are defined once, in Strings.cpp, not inline here: an inline field costs every file that
// includes this header its own guarded start-up code, and for ~900 fields in some 200 files that was
// ~9.5 MiB of code, all run (and so kept resident) when the game starts.
class Strings {
 public:
#define STRINGS_TEXT(name) static Text name;
#define STRINGS_STAT_ARRAY(name) static SkillStatsArray name;
#include "localization/StringKeys.inc"
#undef STRINGS_TEXT
#undef STRINGS_STAT_ARRAY

  // Containers, null until a table builds them; each load replaces them whole.
  static std::shared_ptr<const HeroStringsByKey> HERO_STRINGS;
  static std::shared_ptr<const HeroStringsById> HERO_STRINGS_ID;
  static std::shared_ptr<const MapStringsArray> MAP_DESCRIPTIONS;
  static std::shared_ptr<const ItemStringsByNumber> ITEM_DESCRIPTIONV2;
  static std::shared_ptr<const ItemStringsArray> ITEM_DESCRIPTION;
  static std::shared_ptr<const EquipmentStringsArray> EQUIPMENT_DESCRIPTION;
  static std::shared_ptr<const ChestNames> CHEST_NAMES;
  static std::shared_ptr<const ArenaNames> ARENA_NAMES;

  // The text for a key given as data: a chest name for a chest key, else the text field of that exact
  // name (null when the field is null or is not a text), else the key itself.
  static Text Get(std::string_view key);

  // Rebuilds HERO_STRINGS and HERO_STRINGS_ID from the fields as they stand.
  static void SetHeroStrings();
};
