/*
 * Fills the shared text fields with Russian by handing a list of loader functions to LoadInOrder,
 * along with the item record options and the names of chests and arena. The loaders are static, so
 * the fields they write exist once for the whole program and not per object. LoadIdentity, the
 * loader defined next to that list, builds ABOUT from version data and from Credits.
 */
#include "localization/tables/StringsRU.h"

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"
#include "localization/tables/TableLoadOrder.h"

namespace {

// The compiler merges these neighboring literals into one string. The first group has no blank
// line in front because the heading in Credits already ends with one; a group added later has to
// bring its own two line breaks.
const char* const kCreditGroups =
    "[FFA500]Продюсеры[FFFFFF] \nКоманда Brightmarch\nКоманда Brightmarch"
    "\n\n[FFA500]Геймдизайнер[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]Программисты[FFFFFF] \nКоманда Brightmarch\nКоманда Brightmarch\nКоманда Brightmarch\nКоманда Brightmarch"
    "\n\n[FFA500]Арт-директор и 2D-художник[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]Концепт-арт[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]3D-художники[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]Анимация и визуальные эффекты[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]Разработка интерфейса[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]Тестирование[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]Звук[FFFFFF] \nСтудия команды Brightmarch"
    "\n\n[FFA500]Перевод на русский язык[FFFFFF] \nКоманда Brightmarch"
    "\n\n[FFA500]Особая благодарность[FFFFFF] \nНашим семьям\nВсем нашим друзьям\nКоманде издателя\nВсем, кто помог с установщиком для Android";

Text Credits() {
  return Join({"\n(c) 2017 Команда Brightmarch\n", ContactInfo::values().website, "\nEmail: ", ContactInfo::values().supportEmail,
               "\n\n[FFA500]РАЗРАБОТЧИКИ[FFFFFF]\n\n", kCreditGroups,
               "\n\n\n[FFA500]Спасибо за то, что играете![FFFFFF]"});
}

}  // namespace

// The map and equipment texts are written as fields and the records built from them, and the chest and
// arena names are Russian: a Russian start then has every text, and a switch keeps nothing of the
// previous language.
void StringsRU::LoadLanguage() {
  LoadInOrder({&LoadIdentity, &LoadGeneralTexts, &LoadStatNames, &LoadSkillTexts, &LoadHeroTexts, &LoadMatchTexts,
               &LoadMapTexts, &LoadItemTexts, &LoadEquipmentTexts, &LoadMenuTexts, &LoadPopupTexts,
               ItemRecordOptions{},
               {{"Свободный сундук", "Основной сундук", "золотой сундук", "нагрудный нагрудник", "Golden Chest"},
                "Aрена",
                "Руководство"}});
}

void StringsRU::LoadIdentity() {
  CULTURE_NAME = "ru-RU";
  // Versions, contact data and revision are read when this loader runs. Credits starts with a line
  // break, which is what ends the version line.
  ABOUT = Join({"[FFA500]Brightmarch[FFFFFF] \nВерсия ", AboutInfo::ApplicationVersion(), " - ",
                AboutInfo::StagesVersion(), Credits(), AboutInfo::GameRevision()});
}
