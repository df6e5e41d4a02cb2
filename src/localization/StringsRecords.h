#pragma once

#include <memory>
#include <vector>

#include "localization/Text.h"

// The records of the text store. Records hold references: arrays are shared, never copied, so two
// records built from the same field share its array, and a record keeps what the field held when the
// record was built. Every text may be null.

using TextArray = std::shared_ptr<const std::vector<Text>>;

// One stat line: its label and one value per level (or per item or equipment level).
struct SkillStatsStrings {
  SkillStatsStrings();  // "unknown" with eight values "-1"
  SkillStatsStrings(Text name, TextArray values);

  Text SkillStatName;
  TextArray SkillStatValues;
};

using SkillStatsArray = std::shared_ptr<const std::vector<SkillStatsStrings>>;

struct SkillStrings {
  SkillStrings();  // "unknown", "unknown" and four default stat lines
  SkillStrings(Text name, Text description, SkillStatsArray stats);

  Text SkillName;
  Text SkillDescription;
  SkillStatsArray SkillStats;
};

struct HeroStrings {
  // Placeholder for a hero whose texts are not known yet.
  explicit HeroStrings(Text heroID);
  HeroStrings(Text heroID, Text heroName, Text description, std::vector<SkillStrings> skills);

  Text HeroID;  // the display key, e.g. "Sand Queen"
  Text HeroName;
  Text Description;
  std::vector<SkillStrings> SkillsDescriptions;  // four; index 3 is the ultimate
};

struct ItemStrings {
  // Single-text item: the description becomes an array of one text; no upgrade texts.
  ItemStrings(Text itemName, Text itemDescription, Text itemHint, SkillStatsArray itemStats);
  ItemStrings(Text itemName, TextArray itemDescription, TextArray itemUpgradeDescription, Text itemHint,
              SkillStatsArray itemStats);

  Text ItemName;
  TextArray ItemDescription;
  TextArray ItemUpgradeDescription;  // null for single-text items
  Text ItemHint;
  SkillStatsArray ItemStats;
};

struct EquipmentStrings {
  EquipmentStrings(Text name, Text description, SkillStatsArray stats);

  Text EquipmentName;
  Text EquipmentDescription;
  SkillStatsArray EquipmentStats;
};

struct MapStrings {
  MapStrings(Text mapName, Text mapHint);

  Text MapName;
  Text MapHint;
};
