/*
 * Loads the Brazilian Portuguese table by handing its section loaders to an ordering helper, and
 * builds the culture name and the about text with its credits and version strings.
 */
#include "localization/tables/StringsPT.h"

#include "localization/AboutInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

const char* const kCredits =
    "\n\n[FFA500]Design do Jogo[FFFFFF]\nA equipe Brightmarch"
    "\n\n[FFA500]Programação[FFFFFF]\nA equipe Brightmarch"
    "\n\n[FFA500]Arte e Animação[FFFFFF]\nA equipe Brightmarch"
    "\n\n[FFA500]Música e Som[FFFFFF]\nA equipe Brightmarch"
    "\n\n[FFA500]Obrigado por jogar![FFFFFF]";

}  // namespace

void StringsPT::LoadLanguage() {
  // The loaders are matched by position, so a swapped pair can still compile. Their unqualified
  // addresses require them to be static member functions.
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts,
               ItemRecordOptions{.permanentRowsLikeNexusSword = true},
               {{"Baú Gratuito", "Baú Básico", "Baú de Ouro", "Baú de Emblemas", "Baú Dourado"}, "Arena", "Tutorial"}});
}

void StringsPT::LoadIdentity() {
  CULTURE_NAME = "pt-BR";
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVersão ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), kCredits, AboutInfo::GameRevision()});
}
