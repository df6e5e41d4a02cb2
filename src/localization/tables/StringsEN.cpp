/*
 * Supplies the entry point of the English table: LoadLanguage hands the section loaders to
 * LoadInOrder, and LoadIdentity sets the culture name and composes the about text.
 */
#include "localization/tables/StringsEN.h"

#include "localization/AboutInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

// Ends by switching back to white, because LoadIdentity appends the game revision directly behind
// it.
const char* const kCredits =
    "\n\n[FFA500]Game Design[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Programming[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Art and Animation[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Music and Sound[FFFFFF]\nThe Brightmarch team"
    "\n\n[FFA500]Thank you for playing![FFFFFF]";

}  // namespace

void StringsEN::LoadLanguage() {
  // Arguments go by position. The nullptr holds the place after LoadMenuTexts, so the options and
  // names behind it keep theirs.
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, nullptr, ItemRecordOptions{},
               {{"Free Chest", "Basic Chest", "Gold Chest", "Badge Chest", "Golden Chest"}, "Arena", "Tutorial"}});
}

void StringsEN::LoadIdentity() {
  CULTURE_NAME = "en-US";
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVersion ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), kCredits, AboutInfo::GameRevision()});
}
