#include "localization/tables/StringsKR.h"

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

const char* const kCreditGroups =
    "[FFA500]Producer[FFFFFF] \nThe Brightmarch team\nThe Brightmarch team"
    "\n\n[FFA500]Game Designer[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]Programmers[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]Art Direction and 2d Art[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]Concept Art[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]3d Artists[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]Animation and VFX[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]UI Art[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]QA[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]Audio[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]Russian Translation[FFFFFF] \nThe Brightmarch team"
    "\n\n[FFA500]Special Thanks to[FFFFFF] \nOur families\nAll our friends";

// English but for the support heading.
Text Credits() {
  return Join({"\n(c) 2017 The Brightmarch team\n", ContactInfo::values().website,
               "\n\n[FFA500]기술지원 및 고객상담[FFFFFF]\nEmail: ", ContactInfo::values().supportEmail,
               "\n\n[FFA500]CREDITS[FFFFFF]\n\n", kCreditGroups, "\n\n\n[FFA500]Thank you for playing![FFFFFF]"});
}

}  // namespace

// Besides its design's list the table writes the quick match's name, every item hint, the clock warning,
// MAIL_NOT_REGISTERED and the event captions, so a Korean start has every text. Two chests share a name.
void StringsKR::LoadLanguage() {
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts,
               ItemRecordOptions{}, {{"무료 가슴", "기본 흉부", "금 가슴", "배지 가슴", "금 가슴"}, "투기장", "지도 시간"}});
}

void StringsKR::LoadIdentity() {
  CULTURE_NAME = "ko-KR";
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVersion ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), Credits(), AboutInfo::GameRevision()});
}
