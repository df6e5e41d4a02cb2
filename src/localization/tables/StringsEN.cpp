#include "localization/tables/StringsEN.h"

#include "localization/AboutInfo.h"
#include "localization/StringsRecordBuilder.h"
#include "localization/TextComposition.h"
#include "localization/tables/SkillStatsTable.h"

namespace {

const char* const kCredits =
    "\n\n[FFA500]Game Design[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Programming[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Art and Animation[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Music and Sound[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Thank you for playing![FFFFFF]";

}  // namespace

// Stat names come before every stat array and item record, and every hero field before SetHeroStrings.
void StringsEN::LoadLanguage() {
  LoadIdentity();
  LoadGeneralTexts();
  LoadStatNames();
  LoadSkillTexts();
  SkillStatsTable::BuildHeroStats(0, SkillStatsTable::kHeroesWithOwnStats - 1);
  SkillStatsTable::ShareAliceSkills();
  LoadHeroTexts();
  SetHeroStrings();

  LoadMatchTexts();
  LoadMapTexts();
  StringsRecordBuilder::BuildMapDescriptions();

  LoadItemTexts();
  StringsRecordBuilder::BuildItemDescriptionsV2();
  StringsRecordBuilder::BuildItemDescriptions();

  LoadEquipmentTexts();
  StringsRecordBuilder::BuildEquipmentDescriptions();

  LoadMenuTexts();
}

void StringsEN::LoadIdentity() {
  CULTURE_NAME = "en-US";
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVersion ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), kCredits, AboutInfo::GameRevision()});
}
