/*
 * Lists the Strings fields by name on first use and keeps a hash index over that list for
 * look-ups. Both live in function statics, so they are built once and stay for the whole run.
 */
#include "localization/StringsFieldTable.h"

#include <unordered_map>

#include "localization/Strings.h"

namespace {

std::vector<StringsField> BuildFields() {
  // Text fields carry their address, while stat arrays and containers carry null. A container is
  // not in the key list, so a new one needs its own row below.
  std::vector<StringsField> fields = {
#define STRINGS_TEXT(name) {#name, &Strings::name, "Text"},
#define STRINGS_STAT_ARRAY(name) {#name, nullptr, "SkillStatsStrings[]"},
#include "localization/StringKeys.inc"
#undef STRINGS_TEXT
#undef STRINGS_STAT_ARRAY
      {"HERO_STRINGS", nullptr, "map<Text, HeroStrings>"},
      {"HERO_STRINGS_ID", nullptr, "map<int, HeroStrings>"},
      {"MAP_DESCRIPTIONS", nullptr, "MapStrings[]"},
      {"ITEM_DESCRIPTIONV2", nullptr, "map<byte, ItemStrings>"},
      {"ITEM_DESCRIPTION", nullptr, "ItemStrings[]"},
      {"EQUIPMENT_DESCRIPTION", nullptr, "EquipmentStrings[]"},
      {"CHEST_NAMES", nullptr, "map<Text, Text>"},
      {"ARENA_NAMES", nullptr, "map<sbyte, Text>"},
  };
  return fields;
}

}  // namespace

const std::vector<StringsField>& StringsFieldTable::fields() {
  static const std::vector<StringsField> fields = BuildFields();
  return fields;
}

const StringsField* StringsFieldTable::Find(std::string_view name) {
  // The index points into the list and views its names, which holds because the list is const and
  // the names are literals.
  static const std::unordered_map<std::string_view, const StringsField*> byName = [] {
    std::unordered_map<std::string_view, const StringsField*> index;
    for (const StringsField& field : fields()) index.emplace(field.name, &field);
    return index;
  }();
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}
