/*
 * Loads the French language by handing the table's loaders to LoadInOrder, and builds the texts
 * that depend on version and contact data. The credits are composed first and then placed inside
 * the about text.
 */
#include "localization/tables/StringsFR.h"

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

// Adjacent literals merge into one string. Every group but the first opens with two line breaks,
// because Credits already puts them after its heading.
const char* const kCreditGroups =
    "[FFA500]Direction du jeu[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Production[FFFFFF] \nL'équipe Brightmarch\nProduction adjointe : l'équipe Brightmarch"
    "\n\n[FFA500]Conception du jeu[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Programmation[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Direction artistique[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Illustrations[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Animation[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Musique[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Effets sonores[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Tests[FFFFFF] \nL'équipe Brightmarch\nNos joueurs de la bêta"
    "\n\n[FFA500]Traduction[FFFFFF] \nL'équipe Brightmarch"
    "\n\n[FFA500]Remerciements[FFFFFF] \nNos familles\nTous nos amis\nLes équipes qui nous ont aidés";

// Reads the contact values on each call, so they must be set before LoadIdentity runs.
Text Credits() {
  return Join({"\n(c) 2017 L'équipe Brightmarch\n", ContactInfo::values().website, "\nE-mail : ", ContactInfo::values().supportEmail,
               "\n\n[FFA500]CRÉDITS[FFFFFF]\n\n", kCreditGroups, "\n\n\n[FFA500]Merci d'avoir joué ![FFFFFF]"});
}

}  // namespace

void StringsFR::LoadLanguage() {
  // The loaders are passed by address and not called here; their sequence in the list is the load
  // order.
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts,
               ItemRecordOptions{.shortOrbTextsInItemArray = true},
               {{"Coffre Libre", "Coffre de Base", "Coffre Doré", "Coffre Badge", "Golden Chest"}, "Arène", "Didacticiel"}});
}

void StringsFR::LoadIdentity() {
  CULTURE_NAME = "fr-FR";
  // Credits begins with a line break, so no separator is needed after the stages version.
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVersion ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), Credits(), AboutInfo::GameRevision()});
}
