/*
 * Puts the German table together: LoadLanguage hands the group loaders and the chest, arena and
 * tutorial names to LoadInOrder, and LoadIdentity sets the culture name and builds the about text.
 * That text wraps the credits in version details read when it is built, so a later change to them
 * does not show until the loader runs again.
 */
#include "localization/tables/StringsDE.h"

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

// One literal made of adjacent pieces: each group after the first begins with its own blank line,
// so groups can be added or removed singly.
const char* const kCreditGroups =
    "[FFA500]Spielleitung[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Produktion[FFFFFF] \nDas Brightmarch-Team\nProduktionsassistenz: das Brightmarch-Team"
    "\n\n[FFA500]Spieldesign[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Programmierung[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Künstlerische Leitung[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Grafik[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Animation[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Musik[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Soundeffekte[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Qualitätssicherung[FFFFFF] \nDas Brightmarch-Team\nUnsere Beta-Spieler"
    "\n\n[FFA500]Übersetzung[FFFFFF] \nDas Brightmarch-Team"
    "\n\n[FFA500]Besonderer Dank[FFFFFF] \nUnsere Familien\nAll unsere Freunde\nDie Teams, die uns geholfen haben";

Text Credits() {
  return Join({"\n(c) 2017 Das Brightmarch-Team\n", ContactInfo::values().website, "\nE-Mail: ", ContactInfo::values().supportEmail,
               "\n\n[FFA500]MITWIRKENDE[FFFFFF]\n\n", kCreditGroups, "\n\n\n[FFA500]Danke fürs Spielen![FFFFFF]"});
}

}  // namespace

// The chest and arena names are German too: without them a German start would have none for the chest
// and arena screens, and a switch to German would keep the previous language's.
void StringsDE::LoadLanguage() {
  // Entries are matched by position. LoadIdentity and LoadGeneralTexts have the same type, so
  // swapping them would still compile. LoadEquipmentTexts takes its texts from the items, which
  // must be loaded by then.
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts,
               ItemRecordOptions{},
               {{"Gratis-Truhe", "Einfache Truhe", "Goldtruhe", "Abzeichentruhe", "Goldene Truhe"}, "Arena", "Tutorial"}});
}

void StringsDE::LoadIdentity() {
  CULTURE_NAME = "de-DE";
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVersion ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), Credits(), AboutInfo::GameRevision()});
}
