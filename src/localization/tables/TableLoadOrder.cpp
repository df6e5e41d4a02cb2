/*
 * Calls one language's section functions through their pointers and, between them, the builders
 * that turn the written fields into records; a builder moved above its section would miss that
 * section's texts.
 */
#include "localization/tables/TableLoadOrder.h"

#include "localization/tables/SkillStatsTable.h"

void LoadInOrder(const TableSections& sections) {
  sections.identity();
  sections.general();
  sections.statNames();
  sections.skills();
  // Hero indexes start at 0, so the last one is the count minus 1.
  SkillStatsTable::BuildHeroStats(0, SkillStatsTable::kHeroesWithOwnStats - 1);
  SkillStatsTable::ShareAliceSkills();
  sections.heroes();
  Strings::SetHeroStrings();

  sections.match();
  sections.maps();
  StringsRecordBuilder::BuildMapDescriptions();

  sections.items();
  StringsRecordBuilder::BuildItemDescriptionsV2(sections.itemOptions);
  StringsRecordBuilder::BuildItemDescriptions(sections.itemOptions);

  sections.equipment();
  StringsRecordBuilder::BuildEquipmentDescriptions();

  sections.menus();
  StringsRecordBuilder::BuildNameTables(sections.names);
  if (sections.popups) sections.popups();
}
