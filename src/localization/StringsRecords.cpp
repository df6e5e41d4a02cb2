/*
 * Constructors of the text store's records, which move their arguments into the fields, and the
 * placeholder contents the default ones use. Because arrays are held by shared pointer, building
 * or copying a record never copies the texts inside them.
 */
#include "localization/StringsRecords.h"

#include <utility>

namespace {

// All eight slots share one "-1" text object; the array itself is new at each call.
TextArray DefaultStatValues() {
  return std::make_shared<const std::vector<Text>>(std::vector<Text>(8, Text("-1")));
}

// Each of the four lines runs its own default constructor, so each owns a separate value array.
SkillStatsArray DefaultSkillStats() {
  return std::make_shared<const std::vector<SkillStatsStrings>>(std::vector<SkillStatsStrings>(4));
}

// Four skills keep index 3, the ultimate, valid even on a placeholder hero.
std::vector<SkillStrings> DefaultSkills() { return std::vector<SkillStrings>(4); }

}  // namespace

SkillStatsStrings::SkillStatsStrings() : SkillStatName("unknown"), SkillStatValues(DefaultStatValues()) {}

SkillStatsStrings::SkillStatsStrings(Text name, TextArray values)
    : SkillStatName(std::move(name)), SkillStatValues(std::move(values)) {}

SkillStrings::SkillStrings()
    : SkillName("unknown"), SkillDescription("unknown"), SkillStats(DefaultSkillStats()) {}

SkillStrings::SkillStrings(Text name, Text description, SkillStatsArray stats)
    : SkillName(std::move(name)), SkillDescription(std::move(description)), SkillStats(std::move(stats)) {}

HeroStrings::HeroStrings(Text heroID)
    : HeroID(std::move(heroID)),
      HeroName("unknown"),
      Description("unknown"),
      SkillsDescriptions(DefaultSkills()) {}

HeroStrings::HeroStrings(Text heroID, Text heroName, Text description, std::vector<SkillStrings> skills)
    : HeroID(std::move(heroID)),
      HeroName(std::move(heroName)),
      Description(std::move(description)),
      SkillsDescriptions(std::move(skills)) {}

// A null description still gives an array of length one, holding a null text, so the array pointer
// itself is never null here.
ItemStrings::ItemStrings(Text itemName, Text itemDescription, Text itemHint, SkillStatsArray itemStats)
    : ItemName(std::move(itemName)),
      ItemDescription(std::make_shared<const std::vector<Text>>(1, std::move(itemDescription))),
      ItemHint(std::move(itemHint)),
      ItemStats(std::move(itemStats)) {}

// Both arrays are kept as passed: a null pointer stays null, and nothing checks that they have
// equal lengths.
ItemStrings::ItemStrings(Text itemName, TextArray itemDescription, TextArray itemUpgradeDescription,
                         Text itemHint, SkillStatsArray itemStats)
    : ItemName(std::move(itemName)),
      ItemDescription(std::move(itemDescription)),
      ItemUpgradeDescription(std::move(itemUpgradeDescription)),
      ItemHint(std::move(itemHint)),
      ItemStats(std::move(itemStats)) {}

EquipmentStrings::EquipmentStrings(Text name, Text description, SkillStatsArray stats)
    : EquipmentName(std::move(name)),
      EquipmentDescription(std::move(description)),
      EquipmentStats(std::move(stats)) {}

MapStrings::MapStrings(Text mapName, Text mapHint)
    : MapName(std::move(mapName)), MapHint(std::move(mapHint)) {}
