/*
 * Assigns the Russian texts shown around a match: unit words, match statistics, event feedback and
 * the loading screen with its sub-missions. It is one run of assignments with no input or
 * branches, so running it again writes the same values. Many values are fragments, and a space at
 * their edge separates them from whatever is joined on that side.
 */
#include "localization/tables/StringsRU.h"

void StringsRU::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "башня";
  MENU_MINION = "миньонов";
  MENU_SOURCE = "Источник";

  // Match statistics.
  PM_MINIONS_KILLED = " миньонов убито";
  // With 2 joined in front this reads "2 башня(и) разрушено"; trimming the leading space would
  // glue the number to the word.
  PM_TOWERS_DESTROYED = " башня(и) разрушено";
  PM_HEROES_KILLED = " героев убито";
  PM_VICTORY_BONUS = "Бонус за победу";
  PM_PLAY_AGAIN = "Играть снова";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "Вражеский герой убит: ";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "Союзнический герой убит: ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "Вы погибли.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "Вражеская башня разрушена";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "Союзническая башня разрушена";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "Ваша башня под атакой";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "Ваш Источник под атакой!";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " получил Уровень.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "Уровень";
  // The seconds are part of the wording here and in the 60-second text, so a warning at another
  // moment needs its own text.
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "Осталось 30 секунд!";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "Осталось 60 секунд!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "возвращается к Алтарю";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "Возвращается к Алтарю";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " очко(ов) умений осталось";
  // {0} stands inside the sentence, so the value has to be formatted in, not appended.
  EVENT_FEEDBACK_BONUS_SPEED = "Увеличение скорости нарастания: {0} секунд";

  // Loading screen and sub-missions.
  LOADING = "Загрузка";
  LOADING_MISSION_TUTORIAL = "Обучение";
  LOADING_MISSION_SURVIVAL = "Выживание: Защитите свой Источник от врага";
  LOADING_MISSION_SOURCE = " Война: Уничтожьте вражеский Источник";
  LOADING_MISSION_TIMEATTACK = "На время: Уничтожьте вражеский Источник как можно быстрее";
  LOADING_TAPTOCONTINUE = "<Нажмите здесь для продолжения>";
  LOADING_SUBMISSION_SOURCENODAMAGE = " Неповрежденный Источник: Не дайте врагу повредить ваш Источник.";
  LOADING_SUBMISSION_INVENCIBILITY = " Непобедимость: Хотя бы один герой не должен погибнуть за весь бой.";
  LOADING_SUBMISSION_DOMINANCE = "Господство: Убейте в 4 раза больше врагов, чем потеряла ваша команда.";
  LOADING_SUBMISSION_KEEPTOWERS = "Без потерь: Все союзнические башни должны уцелеть до конца матча.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "Одна целая башня: Хотя бы одна башня не должна получить урона.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "Целые башни: Не дайте врагу повредить ваши башни.";
  // Two halves around a number: with 3 between them they read "Победите Босса: Победить 3 раз(а)."
  LOADING_SUBMISSION_KILLHERO1 = "Победите Босса: Победить ";
  LOADING_SUBMISSION_KILLHERO2 = " раз(а).";
  // Also split around its number: 5 gives "Череда убийств - 5 врагов убито подряд."
  LOADING_SUBMISSION_KILLINGSPREE1 = "Череда убийств - ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " врагов убито подряд.";
  LOADING_ITEMS_TITLE = "вы можете улучшить  свои характеристики  с этими бонусами";
}
