#include "localization/tables/StringsIRN.h"

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/StringsRecordBuilder.h"
#include "localization/TextComposition.h"
#include "localization/tables/SkillStatsTable.h"

namespace {

const char* const kCreditGroups =
    "[FFA500]تهیه کننده[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]دستیار تهیه کننده[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]طراح بازی[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]برنامه نویسان[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]کارگردان هنری و هنر دو بعدی[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]طراحی مفهومی[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]هنرمندان سه بعدی[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]انیمیشن و جلوه های بصری[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]طراحی رابط کاربری[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]کنترل کیفیت[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]صدا[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]ترجمه روسی[FFFFFF]\nتیم Brightmarch"
    "\n\n[FFA500]تشکر ویژه[FFFFFF]\nخانواده هایمان\nهمه دوستانمان";

Text Credits() {
  return Join({"\n(c) 2017 تیم Brightmarch\n", ContactInfo::values().website, "\nایمیل: ",
               ContactInfo::values().supportEmail, "\n\n[FFA500]سازندگان[FFFFFF]\n\n", kCreditGroups,
               "\n\n\n[FFA500]از بازی شما متشکریم![FFFFFF]"});
}

}  // namespace

// Only texts and the two name tables: every record is built by ResetArrays once the texts are shaped. The
// chest and arena names are no text fields, so they keep their reading order. MENU_OPEN and its two
// siblings and MENU_EVENT_BATTLE are written too, so a Persian start has them.
void StringsIRN::LoadLanguage() {
  LoadIdentity();
  LoadGeneralTexts();
  LoadStatNames();
  LoadSkillTexts();
  LoadHeroTexts();
  LoadMatchTexts();
  LoadMapTexts();
  LoadItemTexts();
  LoadEquipmentTexts();
  LoadMenuTexts();
  StringsRecordBuilder::BuildNameTables(
      {{"قفسه سینه آزاد", "قفسه سینه", "قفسه سینه طلا", "قفسه سینه", "Golden Chest"}, "عرصه", "آموزش"});
  LoadPopupTexts();
}

// The stat lines take the shaped labels and keep their values (digits, signs, units) as they are.
void StringsIRN::ResetArrays() {
  SkillStatsTable::BuildHeroStats(0, SkillStatsTable::kHeroesWithOwnStats - 1);
  SkillStatsTable::ShareAliceSkills();
  StringsRecordBuilder::BuildMapDescriptions();
  StringsRecordBuilder::BuildItemDescriptionsV2();
  StringsRecordBuilder::BuildItemDescriptions();
  StringsRecordBuilder::BuildEquipmentDescriptions();
  SetHeroStrings();
}

void StringsIRN::LoadIdentity() {
  CULTURE_NAME = "fa-IR";
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF]\nنسخه ", AboutInfo::ApplicationVersion(), " - ", AboutInfo::StagesVersion(),
                Credits()});
}
