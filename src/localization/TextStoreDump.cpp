/*
 * Reads the static fields and containers of Strings and turns them into one JSON object with a
 * section for each kind of content. Small converters handle a text, a text array, stat lines and
 * an item, and the section functions build on them. Nothing is cached or changed, so each call
 * shows the store as it stands at that moment.
 */
#include "localization/TextStoreDump.h"

#include <string>

#include "localization/Strings.h"
#include "localization/StringsFieldTable.h"

namespace {

using Engine::OrderedJson;

// Keeps an unset text (null) apart from a set but empty one ("").
OrderedJson TextJson(const Text& text) { return text.isNull() ? OrderedJson(nullptr) : OrderedJson(text.str()); }

OrderedJson TextsJson(const TextArray& texts) {
  // A missing array becomes null, whereas an array without entries becomes [].
  if (!texts) return nullptr;
  OrderedJson array = OrderedJson::array();
  for (const Text& text : *texts) array.push_back(TextJson(text));
  return array;
}

// [[label, [values]], ...]
OrderedJson StatsJson(const SkillStatsArray& stats) {
  if (!stats) return nullptr;
  OrderedJson lines = OrderedJson::array();
  for (const SkillStatsStrings& line : *stats)
    lines.push_back(OrderedJson::array({TextJson(line.SkillStatName), TextsJson(line.SkillStatValues)}));
  return lines;
}

OrderedJson ItemJson(const ItemStrings& item) {
  // A single-text item has "upgrade": null and a "description" of one element.
  return {{"name", TextJson(item.ItemName)},
          {"description", TextsJson(item.ItemDescription)},
          {"upgrade", TextsJson(item.ItemUpgradeDescription)},
          {"hint", TextJson(item.ItemHint)},
          {"stats", StatsJson(item.ItemStats)}};
}

// The key list is included with text entries expanding to nothing and stat entries to a name and
// address pair, so a stat array added to the list is dumped without a change here.
#define STRINGS_TEXT(name)
#define STRINGS_STAT_ARRAY(name) {#name, &Strings::name},
// Holds the addresses of the static fields, not their values; a table loaded later is therefore
// seen by the next dump.
const std::pair<const char*, const SkillStatsArray*> kStatFields[] = {
#include "localization/StringKeys.inc"
};
#undef STRINGS_TEXT
#undef STRINGS_STAT_ARRAY

OrderedJson Texts() {
  OrderedJson texts = OrderedJson::object();
  // Entries of the field table without a text pointer are skipped; a field whose text is null
  // still gets its key.
  for (const StringsField& field : StringsFieldTable::fields())
    if (field.text) texts[std::string(field.name)] = TextJson(*field.text);
  return texts;
}

OrderedJson Stats() {
  OrderedJson stats = OrderedJson::object();
  for (const auto& [name, field] : kStatFields) stats[name] = StatsJson(*field);
  return stats;
}

OrderedJson Maps() {
  // A container that has not been built gives null, which differs from a built but empty one.
  if (!Strings::MAP_DESCRIPTIONS) return nullptr;
  OrderedJson maps = OrderedJson::array();
  for (const MapStrings& map : *Strings::MAP_DESCRIPTIONS)
    maps.push_back({{"name", TextJson(map.MapName)}, {"hint", TextJson(map.MapHint)}});
  return maps;
}

OrderedJson ItemsV2() {
  if (!Strings::ITEM_DESCRIPTIONV2) return nullptr;
  OrderedJson items = OrderedJson::object();
  // JSON keys are strings, so item 4 appears under "4".
  for (const auto& [id, item] : *Strings::ITEM_DESCRIPTIONV2) items[std::to_string(id)] = ItemJson(item);
  return items;
}

OrderedJson Items() {
  if (!Strings::ITEM_DESCRIPTION) return nullptr;
  OrderedJson items = OrderedJson::array();
  for (const ItemStrings& item : *Strings::ITEM_DESCRIPTION) items.push_back(ItemJson(item));
  return items;
}

OrderedJson Equipment() {
  if (!Strings::EQUIPMENT_DESCRIPTION) return nullptr;
  OrderedJson pieces = OrderedJson::array();
  for (const EquipmentStrings& piece : *Strings::EQUIPMENT_DESCRIPTION) {
    pieces.push_back({{"name", TextJson(piece.EquipmentName)},
                      {"description", TextJson(piece.EquipmentDescription)},
                      {"stats", StatsJson(piece.EquipmentStats)}});
  }
  return pieces;
}

OrderedJson Chests() {
  if (!Strings::CHEST_NAMES) return nullptr;
  OrderedJson chests = OrderedJson::object();
  for (const auto& [key, name] : *Strings::CHEST_NAMES) chests[key] = TextJson(name);
  return chests;
}

OrderedJson Arenas() {
  if (!Strings::ARENA_NAMES) return nullptr;
  OrderedJson arenas = OrderedJson::object();
  // Negative ids keep their sign: the arena -1 is listed under "-1".
  for (const auto& [id, name] : *Strings::ARENA_NAMES) arenas[std::to_string(id)] = TextJson(name);
  return arenas;
}

}  // namespace

Engine::OrderedJson TextStoreDump::ToJson() {
  return {{"texts", Texts()}, {"stats", Stats()},     {"maps", Maps()},     {"itemsV2", ItemsV2()},
          {"items", Items()}, {"equipment", Equipment()}, {"chests", Chests()}, {"arenas", Arenas()}};
}
