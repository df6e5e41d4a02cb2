/*
 * Fills the Spanish texts by passing static loader functions, together with item and chest
 * settings, to the shared LoadInOrder helper. The loaders write to shared fields rather than to an
 * object, so a later load replaces the earlier text.
 */
#include "localization/tables/StringsES.h"

#include "localization/AboutInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

const char* const kCredits =
    "\n\n[FFA500]Diseño del Juego[FFFFFF]\nEl equipo de Brightmarch"
    "\n\n[FFA500]Programación[FFFFFF]\nEl equipo de Brightmarch"
    "\n\n[FFA500]Arte y Animación[FFFFFF]\nEl equipo de Brightmarch"
    "\n\n[FFA500]Música y Sonido[FFFFFF]\nEl equipo de Brightmarch"
    "\n\n[FFA500]¡Gracias por jugar![FFFFFF]";

}  // namespace

void StringsES::LoadLanguage() {
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts,
               ItemRecordOptions{.permanentRowsLikeNexusSword = true},
               {{"Cofre Gratis", "Cofre Básico", "Cofre de Oro", "Coffre de Insignias", "Golden Chest"}, "Arena", "Tutorial"}});
}

void StringsES::LoadIdentity() {
  CULTURE_NAME = "es-ES";
  // The credits bring their own two leading line breaks, so no separator is needed before them,
  // while the revision follows the last credits tag directly.
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nVersión ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), kCredits, AboutInfo::GameRevision()});
}
