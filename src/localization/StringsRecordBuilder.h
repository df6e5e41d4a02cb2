#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "localization/Strings.h"

// How a table's item records differ from the English ones; every difference is a switch here, so the
// tables share one builder.
struct ItemRecordOptions {
  // ITEM_DESCRIPTION 0 to 3 carry the Nexus Sword's attack row instead of their own level rows (the
  // older item screens show only names and texts of these records).
  bool permanentRowsLikeNexusSword = false;
  // The orbs of ITEM_DESCRIPTION (44, 45) end after the total damage; ITEM_DESCRIPTIONV2 keeps the
  // line on structures.
  bool shortOrbTextsInItemArray = false;
  // The single-text records of ITEM_DESCRIPTION write their lines without a blank after the colon or
  // before the closing word, and seconds with this word in place of the "s" ("45s" -> "45秒"); the stat
  // values keep "45s". Empty: the lines as ITEM_DESCRIPTIONV2 writes them.
  std::string_view itemArraySecondsWord = {};
  // Names and hints of the 54 ITEM_DESCRIPTION records, where the table gives them apart from the item
  // fields (whose texts ITEM_DESCRIPTIONV2 shows); null: the item fields.
  const std::array<std::pair<std::string_view, std::string_view>, 54>* itemArrayNamesAndHints = nullptr;
};

// The five chest names by chest key, and the two words of the arena names.
struct NameTableTexts {
  std::array<std::string_view, 5> chests;  // FREE_CHEST, BASIC_CHEST, GOLD_CHEST, BADGE_CHEST, GEM_GOLD_CHEST
  std::string_view arena;                  // "Arena" -> "Arena 01" .. "Arena 07"
  std::string_view tutorial;               // the name of arena -1
};

// Builds the map, item and equipment containers from the fields as they stand, with the fixed value
// fragments every language shares. A table calls each builder after it has set the fields it reads.
class StringsRecordBuilder : public Strings {
 public:
  static void BuildMapDescriptions();  // 42 records: quick match, tutorial, maps 01 to 40
  static void BuildItemDescriptionsV2(const ItemRecordOptions& options = {});  // 24 records, keys 1, 2, 4 to 25
  static void BuildItemDescriptions(const ItemRecordOptions& options = {});    // 54; 0 to 9 with five levels
  static void BuildEquipmentDescriptions();                                    // 21 records

  // The equipment name and description fields take the text objects of the same piece's item fields
  // (the Staff of Fire those of the Fire Staff); the Spike Mail, which has no item, keeps its own.
  static void TakeEquipmentTextsFromItems();

  // CHEST_NAMES (5) and ARENA_NAMES (-2, -1, 1 to 7), each built whole and then assigned.
  static void BuildNameTables(const NameTableTexts& texts);

 private:
  static ItemStrings SingleTextItem(int index, const ItemRecordOptions& options, bool inItemArray);
  static ItemStrings ItemArrayRecord(int index, const ItemRecordOptions& options);
  static ItemStrings FiveLevelItem(int index, const ItemRecordOptions& options);
};
