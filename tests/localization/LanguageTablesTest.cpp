// One set of checks over the language tables, each against the English
// table: every key set, placeholders and markup as in English, English only where the table keeps it,
// the quoted texts to the letter, the shared stat values and record layouts, and reloads that leave
// nothing of the previous language. A language whose table has not landed yet loads English; its
// cases are skipped.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "localization/AboutInfo.h"
#include "localization/LanguageTables.h"
#include "localization/TextStoreDump.h"
#include "localization/tables/StringsEN.h"
#include "localization/tables/StringsKR.h"
#include "platform/engine/ProcessResets.h"
#include "support/GameFixture.h"

namespace {

using Engine::OrderedJson;
using Quoted = std::pair<std::string_view, std::string_view>;  // a key (or chest key) and its exact text

// One row for each language under test, and the parameter of LanguageTablesTest. The rows in
// Cases() fill it by position, so a field added in the middle means editing all eight rows. The
// string views point at string literals, which live for the whole run, so a row can be copied
// freely.
struct TableCase {
  Language language;
  // Keys whose text is the English table's; unset while the table's list is not written down here.
  std::optional<std::set<std::string_view>> englishKeys;
  // Read back with Strings::Get and compared character for character. A row lists a selection, so
  // a key absent here still passes through the general tests, but its wording is not pinned.
  std::vector<Quoted> quoted;
  // Keys whose line breaks, edge blanks or tags the table changes on purpose.
  std::set<std::string_view> ownMarkup;
  // A name as LanguageInfo spells it, for example GERMAN, since LanguageNamed finds it by exact
  // comparison. It has to name a table other than the row's own; loading the same table twice
  // would not show leftovers.
  const char* otherTable;  // loaded between two loads of this one
};

// Fifteen keys that the Portuguese, Spanish, Russian and Korean rows share through With(). The
// Chinese, Japanese, French and German rows list their whole set themselves, as those tables have
// other texts for some of these names; the Chinese one has its own HEROES_RAVAGER_NAME, for
// instance. The review message belongs here because it is empty in English as well as in those
// four tables, and an empty text equal to the English one counts as kept.
const std::set<std::string_view> kHeroNamesKeptInEnglish = {
    "HEROES_RAVAGER_NAME",   "HEROES_CRUSADER_NAME",       "HEROES_SOULTAKER_NAME",      "HEROES_SAND_QUEEN_NAME",
    "HEROES_MIND_EATER_NAME", "HEROES_SUNBIRD_NAME",        "HEROES_PILL_BUG_NAME",       "HEROES_RED_STORM_NAME",
    "HEROES_GHOST_EMPEROR_NAME", "HEROES_SHADE_COUNTESS_NAME", "HEROES_ELECTRIC_DEMON_NAME", "HEROES_R77_NAME",
    "HEROES_ALICE_NAME",     "HEROES_ALICE_DESCRIPTION",   "ETECETERA_ASK_REVIEW_MESSAGE"};

// Takes the set by value, adds the shared names and hands the enlarged copy back, so the shared
// set stays as it is. A key named in both places counts once. The Korean row passes 18 keys of its
// own, none of them a shared one, and so expects 18 + 15 = 33 keys.
std::set<std::string_view> With(std::set<std::string_view> keys) {
  keys.insert(kHeroNamesKeptInEnglish.begin(), kHeroNamesKeptInEnglish.end());
  return keys;
}

// The list is built at the first call and kept until the program ends, so the returned reference
// stays valid. With() reads kHeroNamesKeptInEnglish, which is defined higher up in this file and
// is therefore initialized before any later object of the file could call this function. Every row
// becomes one instance of each LanguageTablesTest test.
const std::vector<TableCase>& Cases() {
  // The quoted texts are the expected characters, odd blanks and spellings included, so tidying
  // them up would break the tests. In the Russian row MENU_ARENA is a Latin A followed by Cyrillic
  // letters, and the escapes keep apart letters that look the same on screen;
  // POPUP_DOUBLEGOLDREWARDS ends in an invisible U+FEFF. An empty pair of braces in the fourth
  // place, as in the Portuguese and Spanish rows, means that no text may differ from the English
  // markup.
  static const std::vector<TableCase> cases = {
      {Language::PTBR,
       With({"SKILL_EFFECT_HP", "SKILL_EFFECT_MAX_HP", "SKILL_PILL_BUG_CHAKRAM_NAME", "SKILL_RED_STORM_CALADBOLG_NAME",
             "LOADING_MISSION_TUTORIAL", "MENU_WEBSITE", "MENU_MENU", "MENU_ARENAS", "MENU_ARENA", "MENU_POWERUPS",
             "POSTMATCH_XP", "POSTMATCH_TOTAL", "ACHIEVEMENT_BLITZKRIEG", "ACHIEVEMENT_MINIONS_4", "POPUP_OK",
             "MULTIPLAYER_MAX", "MAP_QUICKMATCH_NAME", "MAP_TUTORIAL_NAME", "ITEM_FIRE_STAFF_NAME"}),
       {{"CULTURE_NAME", "pt-BR"},
        {"GOLD", "ouro"},
        {"CRYSTALS", "Cristais"},
        {"MENU_STAGE", "Fase {0}"},
        {"POPUP_RECEIVED", "Você recebeu {0}!"},
        {"MENU_GOLDEN_CHEST_CONTENT", "Obtenha {0}-{1} cartas para {2} heróis:"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "Bônus de velocidade de ressurgimento: {0}s"},
        {"MENU_GET_MORE", "Mais\n# @"},
        {"MENU_GET_MORE_PREMIUM", "Mais\n#"},
        {"POPUP_FREE_CRYSTAL", "Grátis @"},
        {"MENU_HERO_UNLOCKED", "PARABÉNS!\nHERÓI DESBLOQUEADO"},
        {"TUTO_INTERFACE_SKIN2", "Desbloqueie a sua primeira aparência de [00FF00]Graça[-]!"},
        {"TUTO_WELCOME", "Bem vindo ao [#00FF00]Brightmarch[#FFFFFF]!"},
        {"FEEDBACK_SUCCESS_REVIEW",
         "[b]Por favor nos ajude a manter as atualizações, [F3BF19FF]avalie {0}[-] na [F3BF19FF]{1}![-]"},
        {"SKILL_EFFECT_COOLDOWN", "Recarga"},
        {"SKILL_EFFECT_SKILL_COOLDOWNS", "Recarga"},
        {"FREE_CHEST", "Baú Gratuito"},
        {"BASIC_CHEST", "Baú Básico"},
        {"GOLD_CHEST", "Baú de Ouro"},
        {"BADGE_CHEST", "Baú de Emblemas"},
        {"GEM_GOLD_CHEST", "Baú Dourado"}},
       {},
       "SPANISH"},
      {Language::SPANISH,
       With({"SKILL_EFFECT_HP", "SKILL_EFFECT_MAX_HP", "SKILL_PILL_BUG_CHAKRAM_NAME", "SKILL_RED_STORM_CALADBOLG_NAME",
             "SKILL_BARBARIAN_SKILL1_NAME", "SKILL_BARBARIAN_SKILL2_NAME", "SKILL_R77_SKILL3_NAME", "SKILL_R77_SKILL3",
             "SKILL_R77_SKILL4", "HEROES_GIANT_NAME", "MENU_MINION", "LOADING_MISSION_TUTORIAL", "MENU_UNLOCKNOW",
             "MENU_ARENAS", "MENU_POWERUPS", "POSTMATCH_XP", "POSTMATCH_TOTAL", "ACHIEVEMENT_BLITZKRIEG",
             "ACHIEVEMENT_MINIONS_4", "POPUP_OK", "POPUP_SEND", "MULTIPLAYER_MAX", "ANDROID_DATE_TIME_WARN_NO",
             "MAP_QUICKMATCH_NAME", "MENU_ARENA", "MENU_RANKING", "SYNERGY_NEUTRAL"}),
       {{"CULTURE_NAME", "es-ES"},
        {"MENU_STAGE", "Fase {0}"},
        {"MENU_GOLDEN_CHEST_CONTENT", "Obtener {0}-{1} tarjetas de {2} héroes:"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "Bonus de velocidad de resurgimiento: {0}s"},
        {"MENU_GET_MORE", "Más\n# @"},
        {"MENU_GET_MORE_PREMIUM", "Más\n#"},
        {"POPUP_FREE_CRYSTAL", "Gratis @"},
        {"TUTO_LESSON_WALK", "[#00FF00]Haz clic y arrastra[#FFFFFF] para mover a tu Héroe."},
        {"MENU_EVOLVE_YOUR_TEAM", "[F5AF00]Evolucionar su equipo![-]"},
        {"FEEDBACK_SUCCESS_REVIEW",
         "[b]Por favor ayúdanos a mantener las actualizaciones, [F3BF19FF]evalúa {0}[-] en [F3BF19FF]{1}![-]"},
        {"PM_MINIONS_KILLED", " Soldados muertos"},
        {"MENU_LEVEL", "Nivel "},
        {"SKILL_EFFECT_COOLDOWN", "Recarga"},
        {"SKILL_EFFECT_SKILL_COOLDOWNS", "Recarga"},
        {"SKILL_EFFECT_DAMAGE", "Daño"},
        {"FREE_CHEST", "Cofre Gratis"},
        {"BASIC_CHEST", "Cofre Básico"},
        {"GOLD_CHEST", "Cofre de Oro"},
        {"BADGE_CHEST", "Coffre de Insignias"},
        {"GEM_GOLD_CHEST", "Golden Chest"}},
       {},
       "PTBR"},
      {Language::RUSSIAN,
       With({
       "GOLD", "CRYSTALS", "FEEDBACK_TITLE", "FEEDBACK_DESC", "FEEDBACK_SUCCESS", "FEEDBACK_SUCCESS_REVIEW",
       "FEEDBACK_CONNECTION_FAIL", "FEEDBACK_SUGESTION", "FEEDBACK_RATE", "ORBS_NOTENOUGH",
       "DEPRECIATE_WARNING", "MENU_UNLOCKNOW", "MENU_MULTIPLAYER_LOST_CONNECTION", "MENU_POWERUPS",
       "PAUSE_CHARACTERS", "PAUSE_CURRENT_LEVEL", "PAUSE_NEXT_LEVEL", "PAUSE_USE_SKILL_POINT", "POSTMATCH_XP",
       "MAIL_NOT_REGISTERED", "POPUP_SEND", "MULTIPLAYER_FREE_MATCHES_AVAILABLE",
       "MULTIPLAYER_HERO_NOT_AVAILABLE", "MULTIPLAYER_PAUSED", "MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN",
       "MULTIPLAYER_MAX", "MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS", "MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE",
       "MULTIPLAYER_ALTAR_TIP", "MULTIPLAYER_NICKNAME", "MULTIPLAYER_NICKNAME_INFO",
       "MULTIPLAYER_NICKNAME_INVALID", "MULTIPLAYER_CONNECT", "MULTIPLAYER_BETA_MESSAGE",
       "ANDROID_DATE_TIME_WARN_TITLE", "ANDROID_DATE_TIME_WARN_MESSAGE", "ANDROID_DATE_TIME_WARN_YES",
       "ANDROID_DATE_TIME_WARN_NO", "MENU_MORE_INFO", "SKILL_EFFECT_HP", "SKILL_EFFECT_INITIAL_DAMAGE",
       "SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME", "SKILL_ELECTRIC_DEMON_CALL_LIGHTNING",
       "SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME", "SKILL_ELECTRIC_DEMON_STATIC_FIELD",
       "SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME", "SKILL_ELECTRIC_DEMON_DUST_DEVIL",
       "SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME", "SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND",
       "HEROES_GIANT_NAME", "HEROES_GIANT_DESCRIPTION", "SKILL_GIANT_SKILL1_NAME", "SKILL_GIANT_SKILL1",
       "SKILL_GIANT_SKILL2_NAME", "SKILL_GIANT_SKILL2", "SKILL_GIANT_SKILL3_NAME", "SKILL_GIANT_SKILL3",
       "SKILL_GIANT_SKILL4_NAME", "SKILL_GIANT_SKILL4", "HEROES_BARBARIAN_NAME",
       "SKILL_BARBARIAN_SKILL1_NAME", "SKILL_BARBARIAN_SKILL1", "SKILL_BARBARIAN_SKILL2_NAME",
       "SKILL_BARBARIAN_SKILL2", "SKILL_BARBARIAN_SKILL3_NAME", "SKILL_BARBARIAN_SKILL4",
       "SKILL_R77_SKILL3_NAME", "MAP_33_DESCRIPTION", "MAP_34_NAME", "MAP_34_DESCRIPTION", "MAP_35_NAME",
       "MAP_35_DESCRIPTION", "MAP_36_NAME", "MAP_36_DESCRIPTION", "MAP_37_NAME", "MAP_37_DESCRIPTION",
       "MAP_38_NAME", "MAP_38_DESCRIPTION", "MAP_39_NAME", "MAP_39_DESCRIPTION", "MAP_40_NAME",
       "MAP_40_DESCRIPTION", "ITEM_SHADOW_DAGGER_NAME", "ITEM_SHADOW_DAGGER_DESCRIPTION",
       "ITEM_LIFE_PENDANT_NAME", "ITEM_LIFE_PENDANT_DESCRIPTION", "ITEM_FIRE_STAFF_NAME",
       "ITEM_FIRE_STAFF_DESCRIPTION", "ITEM_SCROLL_OF_GEOMANCY_NAME", "ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION",
       "ITEM_NEXUS_SWORD_NAME", "ITEM_NEXUS_SWORD_DESCRIPTION", "ITEM_BOOTS_OF_SPEED_NAME",
       "ITEM_BOOTS_OF_SPEED_DESCRIPTION", "ITEM_BLOOD_AMULET_NAME", "ITEM_BLOOD_AMULET_DESCRIPTION",
       "ITEM_MANY_POINTED_CHARM_NAME", "ITEM_MANY_POINTED_CHARM_DESCRIPTION", "ITEM_SILVER_MAIL_NAME",
       "ITEM_SILVER_MAIL_DESCRIPTION", "ITEM_PLATE_MAIL_NAME", "ITEM_PLATE_MAIL_DESCRIPTION",
       "ITEM_FINE_ARMOR_DESCRIPTION", "ITEM_SUPERIOR_ARMOR_NAME", "ITEM_SUPERIOR_ARMOR_DESCRIPTION",
       "ITEM_PERFECT_ARMOR_NAME", "ITEM_PERFECT_ARMOR_DESCRIPTION", "ITEM_MINOR_HEALING_DESCRIPTION",
       "ITEM_HEALING_NAME", "ITEM_HEALING_DESCRIPTION", "ITEM_MAJOR_HEALING_NAME",
       "ITEM_MAJOR_HEALING_DESCRIPTION", "ITEM_FINE_WEAPON_DESCRIPTION", "ITEM_SUPERIOR_WEAPON_NAME",
       "ITEM_SUPERIOR_WEAPON_DESCRIPTION", "ITEM_PERFECT_WEAPON_NAME", "ITEM_PERFECT_WEAPON_DESCRIPTION",
       "ITEM_FINE_BOOTS_DESCRIPTION", "ITEM_SUPERIOR_BOOTS_NAME", "ITEM_SUPERIOR_BOOTS_DESCRIPTION",
       "ITEM_PERFECT_BOOTS_NAME", "ITEM_PERFECT_BOOTS_DESCRIPTION", "ITEM_MINOR_FOCUS_POTION_DESCRIPTION",
       "ITEM_FOCUS_POTION_NAME", "ITEM_FOCUS_POTION_DESCRIPTION", "ITEM_MAJOR_FOCUS_POTION_NAME",
       "ITEM_MAJOR_FOCUS_POTION_DESCRIPTION", "ITEM_TOWNGATE_NAME", "ITEM_TOWNGATE_DESCRIPTION",
       "ITEM_TELEPORT_ENGINE_DESCRIPTION", "ITEM_SYMBOL_OF_CAUTION_DESCRIPTION", "ITEM_MARK_OF_CAUTION_NAME",
       "ITEM_MARK_OF_CAUTION_DESCRIPTION", "ITEM_EMBLEM_OF_CAUTION_NAME",
       "ITEM_EMBLEM_OF_CAUTION_DESCRIPTION", "ITEM_SYMBOL_OF_LIFE_DESCRIPTION", "ITEM_MARK_OF_LIFE_NAME",
       "ITEM_MARK_OF_LIFE_DESCRIPTION", "ITEM_EMBLEM_OF_LIFE_NAME", "ITEM_EMBLEM_OF_LIFE_DESCRIPTION",
       "ITEM_SYMBOL_OF_WRATH_DESCRIPTION", "ITEM_MARK_OF_WRATH_NAME", "ITEM_MARK_OF_WRATH_DESCRIPTION",
       "ITEM_EMBLEM_OF_WRATH_NAME", "ITEM_EMBLEM_OF_WRATH_DESCRIPTION", "ITEM_SYMBOL_OF_SPEED_DESCRIPTION",
       "ITEM_MARK_OF_SPEED_NAME", "ITEM_MARK_OF_SPEED_DESCRIPTION", "ITEM_EMBLEM_OF_SPEED_NAME",
       "ITEM_EMBLEM_OF_SPEED_DESCRIPTION", "ITEM_SYMBOL_OF_FOCUS_DESCRIPTION", "ITEM_MARK_OF_FOCUS_NAME",
       "ITEM_MARK_OF_FOCUS_DESCRIPTION", "ITEM_EMBLEM_OF_FOCUS_NAME", "ITEM_EMBLEM_OF_FOCUS_DESCRIPTION",
       "ITEM_CORROSIVE_POTION_NAME", "ITEM_CORROSIVE_POTION_DESCRIPTION", "ITEM_ACID_POTION_NAME",
       "ITEM_ACID_POTION_DESCRIPTION", "ITEM_ORB_OF_TREMOR_NAME", "ITEM_ORB_OF_TREMOR_DESCRIPTION",
       "ITEM_ORB_OF_EARTHQUAKE_NAME", "ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION", "ITEM_DWARVEN_BOMB_NAME",
       "ITEM_DWARVEN_BOMB_DESCRIPTION", "ITEM_GIANT_BOMB_NAME", "ITEM_GIANT_BOMB_DESCRIPTION",
       "ITEM_REPAIR_SPELL_NAME", "ITEM_REPAIR_SPELL_DESCRIPTION", "ITEM_GREATER_REPAIR_NAME",
       "ITEM_GREATER_REPAIR_DESCRIPTION", "ITEM_EVERFROST_WAND_NAME", "ITEM_EVERFROST_WAND_DESCRIPTION",
       "ITEM_PERMAFROST_WAND_NAME", "ITEM_PERMAFROST_WAND_DESCRIPTION", "ITEM_VACUUM_STAFF_NAME",
       "ITEM_VACUUM_STAFF_DESCRIPTION", "ITEM_VOID_STAFF_NAME", "ITEM_VOID_STAFF_DESCRIPTION",
       "EQUIPMENT_BLOOD_AMULET_NAME", "EQUIPMENT_BLOOD_AMULET_DESCRIPTION", "EQUIPMENT_LIFE_PENDANT_NAME",
       "EQUIPMENT_LIFE_PENDANT_DESCRIPTION", "EQUIPMENT_SHADOW_DAGGER_NAME",
       "EQUIPMENT_SHADOW_DAGGER_DESCRIPTION", "EQUIPMENT_NEXUS_SWORD_NAME",
       "EQUIPMENT_NEXUS_SWORD_DESCRIPTION", "EQUIPMENT_BOOTS_OF_SPEED_NAME",
       "EQUIPMENT_BOOTS_OF_SPEED_DESCRIPTION", "EQUIPMENT_SCROLL_OF_GEOMANCY_NAME",
       "EQUIPMENT_SCROLL_OF_GEOMANCY_DESCRIPTION", "EQUIPMENT_MANY_POINTED_CHARM_NAME",
       "EQUIPMENT_MANY_POINTED_CHARM_DESCRIPTION", "EQUIPMENT_STAFF_OF_FIRE_NAME",
       "EQUIPMENT_SILVER_MAIL_NAME", "EQUIPMENT_SILVER_MAIL_DESCRIPTION", "EQUIPMENT_SPIKE_MAIL_NAME",
       "EQUIPMENT_SPIKE_MAIL_DESCRIPTION", "EQUIPMENT_PLATE_MAIL_NAME", "EQUIPMENT_PLATE_MAIL_DESCRIPTION",
       "EQUIPMENT_MINOR_HEALING_NAME", "EQUIPMENT_MINOR_HEALING_DESCRIPTION", "EQUIPMENT_HEALING_NAME",
       "EQUIPMENT_HEALING_DESCRIPTION", "EQUIPMENT_TOWNGATE_NAME", "EQUIPMENT_TOWNGATE_DESCRIPTION",
       "EQUIPMENT_TELEPORT_ENGINE_NAME", "EQUIPMENT_TELEPORT_ENGINE_DESCRIPTION",
       "EQUIPMENT_CORROSIVE_POTION_NAME", "EQUIPMENT_CORROSIVE_POTION_DESCRIPTION",
       "EQUIPMENT_ACID_POTION_NAME", "EQUIPMENT_ACID_POTION_DESCRIPTION", "EQUIPMENT_DWARVEN_BOMB_NAME",
       "EQUIPMENT_DWARVEN_BOMB_DESCRIPTION", "EQUIPMENT_GIANT_BOMB_NAME", "EQUIPMENT_GIANT_BOMB_DESCRIPTION",
       "EQUIPMENT_ORB_OF_TREMOR_NAME", "EQUIPMENT_ORB_OF_TREMOR_DESCRIPTION",
       "EQUIPMENT_ORB_OF_EARTHQUAKE_NAME", "EQUIPMENT_ORB_OF_EARTHQUAKE_DESCRIPTION"}),
       {{"CULTURE_NAME", "ru-RU"},
        {"GOLD", "Gold"},
        {"IAP_WAITING", "Подождите...\n Ваш запрос обрабатывается."},
        {"IAP_CONVERSIONERROR", "Недостаточно кристаллов для превращения  их в золото."},
        {"IAP_DISCOUNT", "ОТКЛ"},
        {"IAP_FREE", "Беспл."},
        {"ADCOLONY_NOTREADY", "Извините, эта услуга недоступна в данный момент. Попробуйте позже!"},
        {"ADCOLONY_RECEIVED", "вы получили кристаллы за просмотр видео"},
        {"TUTO_WELCOME", "Добро пожаловать в игру [#00FF00]Brightmarch[#FFFFFF]!"},
        {"BUY_MORE", " Вы хотите купить еще?"},
        {"COMPLETE_STAGE", "Полная фаз "},
        {"PM_TOWERS_DESTROYED", " башня(и) разрушено"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "Увеличение скорости нарастания: {0} секунд"},
        {"LOADING_MISSION_SOURCE", " Война: Уничтожьте вражеский Источник"},
        {"LOADING_SUBMISSION_KILLHERO1", "Победите Босса: Победить "},
        {"LOADING_ITEMS_TITLE", "вы можете улучшить  свои характеристики  с этими бонусами"},
        {"SKILL_EFFECT_COOLDOWN", "Восстановление"},
        {"SKILL_RAVAGER_REGENERATION_NAME", "Восстановление"},
        {"SKILL_EFFECT_SKILL_COOLDOWNS", "nВосстановление умения"},
        {"SKILL_EFFECT_MAX_HP", "HP"},
        {"SKILL_RED_STORM_CALADBOLG_NAME", "Клинок Caladbolg"},
        {"SKILL_MIND_EATER_HIVE_MIND_NAME", "Разум  Улья"},
        {"SKILL_R77_SKILL1_NAME", "волна Impact"},
        {"SKILL_BARBARIAN_SKILL4_NAME", "Bersek"},
        {"SKILL_BARBARIAN_SKILL3", "Regain half of the damage dealt as heath for a few seconds."},
        {"MAP_QUICKMATCH_NAME", "Быстрый матч"},
        {"MAP_07_NAME", "7. Первые сражения 2"},
        {"MAP_33_NAME", "33. Boss: All Alone"},
        {"ITEM_MAX", "максимум 3 пунктов за матч"},
        {"ITEM_TELEPORT_ENGINE_NAME", "Телепорт"},
        {"STATS_PERMANENT_EQUIPMENT", "Permanent Equipment"},
        {"MENU_CHANGE_LANGUAGE", "Выберите язык и нажмите Ок. \n(Игра будет перезапущена)"},
        {"MENU_MINUTES_LIMIT", "Ограничение на {0} минуты"},
        {"MENU_CARDS_TO_UPGRADE", "+{0} для улучшения"},
        {"MENU_GET_MORE", "Маг.\n# @"},
        {"MENU_GET_MORE_PREMIUM", "Маг\n#"},
        {"HUD_LV", "Ур. "},
        {"MULTIPLAYER_TAP_CHOOSE", "НАЖМИТЕ ЧТОБЫ ВЫБРАТЬ\n "},
        {"POSTMATCH_XP_EARNED", "Получено E\u0425\u0420"},
        {"ACHIEVEMENT_HEROES_3", "Смерть,  Zadazoreze и Все"},
        {"POPUP_DOUBLEGOLDREWARDS", "Двойная\nзолотая награда {0}!\uFEFF"},
        {"POPUP_FREE_CRYSTAL", "Бесплатно @"},
        {"MENU_ARENA", "A\u0440\u0435\u043d\u0430"},
        {"MENU_MORE_INFO", "more info"},
        {"FREE_CHEST", "Свободный сундук"},
        {"GOLD_CHEST", "золотой сундук"},
        {"BADGE_CHEST", "нагрудный нагрудник"},
        {"GEM_GOLD_CHEST", "Golden Chest"}},
       {"ABOUT", "ADCOLONY_RECEIVED", "TAPJOY_RECEIVEDPOINTS", "TUTO_LESSON_ITEM_WARN", "TUTO_LESSON_HERO_RANGED",
        "LOADING_MISSION_SOURCE", "LOADING_SUBMISSION_SOURCENODAMAGE", "LOADING_SUBMISSION_INVENCIBILITY",
        "MENU_UPDATE_2_3", "HUD_LV", "ETECETERA_ASK_REVIEW_MESSAGE_ANDROID", "MAIL_MESSAGE", "FACEBOOK_MESSAGE",
        "POPUP_HELPINDONESIA_DESC", "SKILL_RAVAGER_VICIOUS_SWING", "HEROES_MIND_EATER_DESCRIPTION",
        "HEROES_SUNBIRD_DESCRIPTION", "HEROES_PILL_BUG_DESCRIPTION", "HEROES_RED_STORM_DESCRIPTION",
        "HEROES_GHOST_EMPEROR_DESCRIPTION", "HEROES_SHADE_COUNTESS_DESCRIPTION", "HEROES_ELECTRIC_DEMON_DESCRIPTION"},
       "GERMAN"},
      {Language::CHINESE,
       std::set<std::string_view>{
       "FEEDBACK_DESC", "FEEDBACK_SUCCESS", "FEEDBACK_SUCCESS_REVIEW", "FEEDBACK_CONNECTION_FAIL",
       "FEEDBACK_SUGESTION", "FEEDBACK_RATE", "MENU_UNLOCKNOW", "ETECETERA_ASK_REVIEW_MESSAGE", "POPUP_SEND",
       "MULTIPLAYER_HOLD_FOR_INFO", "MULTIPLAYER_SEARCH_MATCH", "MULTIPLAYER_TAP_CHOOSE",
       "MULTIPLAYER_PLAYERNAME_WAITING", "MULTIPLAYER_MSG_CONNECTING", "MULTIPLAYER_MSG_CANT_CONNECT",
       "MULTIPLAYER_POST_MATCH_NEXT", "MULTIPLAYER_TIME_REMAINING", "MULTIPLAYER_GAME_STARTING",
       "MULTIPLAYER_FREE_MATCHES_AVAILABLE", "MULTIPLAYER_HERO_NOT_AVAILABLE", "MULTIPLAYER_PAUSED",
       "MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN", "MULTIPLAYER_MAX", "MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS",
       "MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE", "MULTIPLAYER_ALTAR_TIP", "MULTIPLAYER_NICKNAME",
       "MULTIPLAYER_NICKNAME_INFO", "MULTIPLAYER_NICKNAME_INVALID", "MULTIPLAYER_CONNECT",
       "ANDROID_DATE_TIME_WARN_TITLE", "ANDROID_DATE_TIME_WARN_MESSAGE", "ANDROID_DATE_TIME_WARN_YES",
       "ANDROID_DATE_TIME_WARN_NO", "HEROES_R77_NAME", "HEROES_ALICE_NAME", "HEROES_ALICE_DESCRIPTION",
       "ITEM_SHADOW_DAGGER_NAME", "ITEM_SHADOW_DAGGER_DESCRIPTION", "ITEM_LIFE_PENDANT_NAME",
       "ITEM_LIFE_PENDANT_DESCRIPTION", "ITEM_FIRE_STAFF_NAME", "ITEM_FIRE_STAFF_DESCRIPTION",
       "ITEM_SCROLL_OF_GEOMANCY_NAME", "ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION", "ITEM_NEXUS_SWORD_DESCRIPTION",
       "ITEM_BOOTS_OF_SPEED_DESCRIPTION", "ITEM_BLOOD_AMULET_DESCRIPTION",
       "ITEM_MANY_POINTED_CHARM_DESCRIPTION", "ITEM_SILVER_MAIL_DESCRIPTION", "ITEM_PLATE_MAIL_DESCRIPTION",
       "ITEM_FINE_ARMOR_DESCRIPTION", "ITEM_SUPERIOR_ARMOR_NAME", "ITEM_SUPERIOR_ARMOR_DESCRIPTION",
       "ITEM_PERFECT_ARMOR_NAME", "ITEM_PERFECT_ARMOR_DESCRIPTION", "ITEM_MINOR_HEALING_DESCRIPTION",
       "ITEM_HEALING_NAME", "ITEM_HEALING_DESCRIPTION", "ITEM_MAJOR_HEALING_NAME",
       "ITEM_MAJOR_HEALING_DESCRIPTION", "ITEM_FINE_WEAPON_DESCRIPTION", "ITEM_SUPERIOR_WEAPON_NAME",
       "ITEM_SUPERIOR_WEAPON_DESCRIPTION", "ITEM_PERFECT_WEAPON_NAME", "ITEM_PERFECT_WEAPON_DESCRIPTION",
       "ITEM_FINE_BOOTS_DESCRIPTION", "ITEM_SUPERIOR_BOOTS_NAME", "ITEM_SUPERIOR_BOOTS_DESCRIPTION",
       "ITEM_PERFECT_BOOTS_NAME", "ITEM_PERFECT_BOOTS_DESCRIPTION", "ITEM_MINOR_FOCUS_POTION_DESCRIPTION",
       "ITEM_FOCUS_POTION_NAME", "ITEM_FOCUS_POTION_DESCRIPTION", "ITEM_MAJOR_FOCUS_POTION_NAME",
       "ITEM_MAJOR_FOCUS_POTION_DESCRIPTION", "ITEM_TOWNGATE_NAME", "ITEM_TOWNGATE_DESCRIPTION",
       "ITEM_TELEPORT_ENGINE_DESCRIPTION", "ITEM_SYMBOL_OF_CAUTION_DESCRIPTION", "ITEM_MARK_OF_CAUTION_NAME",
       "ITEM_MARK_OF_CAUTION_DESCRIPTION", "ITEM_EMBLEM_OF_CAUTION_NAME",
       "ITEM_EMBLEM_OF_CAUTION_DESCRIPTION", "ITEM_SYMBOL_OF_LIFE_DESCRIPTION", "ITEM_MARK_OF_LIFE_NAME",
       "ITEM_MARK_OF_LIFE_DESCRIPTION", "ITEM_EMBLEM_OF_LIFE_NAME", "ITEM_EMBLEM_OF_LIFE_DESCRIPTION",
       "ITEM_SYMBOL_OF_WRATH_DESCRIPTION", "ITEM_MARK_OF_WRATH_NAME", "ITEM_MARK_OF_WRATH_DESCRIPTION",
       "ITEM_EMBLEM_OF_WRATH_NAME", "ITEM_EMBLEM_OF_WRATH_DESCRIPTION", "ITEM_SYMBOL_OF_SPEED_DESCRIPTION",
       "ITEM_MARK_OF_SPEED_NAME", "ITEM_MARK_OF_SPEED_DESCRIPTION", "ITEM_EMBLEM_OF_SPEED_NAME",
       "ITEM_EMBLEM_OF_SPEED_DESCRIPTION", "ITEM_SYMBOL_OF_FOCUS_DESCRIPTION", "ITEM_MARK_OF_FOCUS_NAME",
       "ITEM_MARK_OF_FOCUS_DESCRIPTION", "ITEM_EMBLEM_OF_FOCUS_NAME", "ITEM_EMBLEM_OF_FOCUS_DESCRIPTION",
       "ITEM_CORROSIVE_POTION_NAME", "ITEM_CORROSIVE_POTION_DESCRIPTION", "ITEM_ACID_POTION_NAME",
       "ITEM_ACID_POTION_DESCRIPTION", "ITEM_ORB_OF_TREMOR_NAME", "ITEM_ORB_OF_TREMOR_DESCRIPTION",
       "ITEM_ORB_OF_EARTHQUAKE_NAME", "ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION", "ITEM_DWARVEN_BOMB_NAME",
       "ITEM_DWARVEN_BOMB_DESCRIPTION", "ITEM_GIANT_BOMB_NAME", "ITEM_GIANT_BOMB_DESCRIPTION",
       "ITEM_REPAIR_SPELL_NAME", "ITEM_REPAIR_SPELL_DESCRIPTION", "ITEM_GREATER_REPAIR_NAME",
       "ITEM_GREATER_REPAIR_DESCRIPTION", "ITEM_EVERFROST_WAND_NAME", "ITEM_EVERFROST_WAND_DESCRIPTION",
       "ITEM_PERMAFROST_WAND_NAME", "ITEM_PERMAFROST_WAND_DESCRIPTION", "ITEM_VACUUM_STAFF_NAME",
       "ITEM_VACUUM_STAFF_DESCRIPTION", "ITEM_VOID_STAFF_NAME", "ITEM_VOID_STAFF_DESCRIPTION"},
       {{"CULTURE_NAME", "zh-CN"},
        {"GOLD", "金币"},
        {"IAP_WAITING", "请稍候...\n请求处理中"},
        {"IAP_DISCOUNT", "降价%"},
        {"ADCOLONY_NOTREADY", "抱歉，此功能当前不可用。请稍后再试"},
        {"ADCOLONY_RECEIVED", " 观看视频获得 颗钻石"},
        {"TAPJOY_RECEIVEDPOINTS", "从任务中获得 颗钻石."},
        {"TUTO_WELCOME", "欢迎来到 [#00FF00]Brightmarch(Brightmarch)[#FFFFFF]!"},
        {"TUTO_INTERFACE_SKIN2", "解锁您的第一个皮肤 [00FF00]f而且是免费的[-]!"},
        {"TUTO_INTERFACE_SYNERGY_RULES",
         "[FF2600]力[-]击败性[00F900]性质[-], [00F900]性质[-]击败性[864EFF]魔法[-], [864EFF]魔法[-]击败性[00FDFF]圣[-], "
         "[00FDFF]圣[-]击败性[FF2600]力[-]。"},
        {"BUY_MORE", "继续购买吗?"},
        {"COMPLETE_STAGE", "完成阶段"},
        {"PM_MINIONS_KILLED", " 消灭敌人"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "重新启动速度奖金：{0}秒"},
        {"LOADING_SUBMISSION_DOMINANCE", "- 加倍奉还： 消灭我方折损士兵数量4倍以上的敌人"},
        {"LOADING_SUBMISSION_KILLHERO1", "- 败Boss: 战胜 "},
        {"LOADING_SUBMISSION_KILLINGSPREE2", " 连续击败 个敌人"},
        {"SKILL_EFFECT_HP_CURRENT", "HP 目前生命值"},
        {"SKILL_EFFECT_PER_SECOND", "/秒"},
        {"SKILL_ALICE_SKILL4_NAME", "精神毁灭"},
        {"HEROES_RAVAGER_NAME", "劫掠者"},
        {"ITEM_SYMBOL_OF_LIFE_NAME", "群体恢复药剂"},
        {"ITEM_MAX", "最高的每场比赛3项"},
        {"MENU_LEVEL", "等级 "},
        {"HUD_LV", "等级"},
        {"MENU_OFF", "{0}折优惠！"},
        {"MENU_GOLDEN_CHEST_CONTENT", "找{0}-{1}卡{2}个英雄:"},
        {"MENU_GET_MORE", "获得\n# @"},
        {"POPUP_FREE_CRYSTAL", "免费 @"},
        {"POPUP_DOUBLEREWARDS", "双倍奖励 {0}！"},
        {"ITEMPACKAGE_HEALERS_KIT", "圣光道具礼包2元 "},
        {"ETCETERA_ASK_REVIEW_TITLE", "喜欢Brightmarch吗？\n评论一下游戏吧!"},
        {"MENU_CHANGE_TEAM", "改革小组"},
        {"MENU_EVENT_MAIN", "事件"},
        {"FREE_CHEST", "免费胸部"},
        {"GEM_GOLD_CHEST", "Golden Chest"}},
       {"ABOUT", "TAPJOY_RECEIVEDPOINTS", "TUTO_LESSON_WALK_JOYSTICK", "TUTO_LESSON_ATTACK_JOYSTICK", "TUTO_LESSON_ITEM",
        "TUTO_LESSON_HERO_RANGED", "TUTO_COMPLETED", "TUTO_INTERFACE_ITEM1", "BUY_MORE", "COMPLETE_STAGE",
        "MENU_UPDATE_2_3", "ITEMPACKAGE_HEALERS_KIT", "MAIL_MESSAGE", "FACEBOOK_MESSAGE", "POPUP_DOUBLEREWARDS",
        "POPUP_DOUBLEGOLDREWARDS", "POPUP_HELPINDONESIA_DESC", "MULTIPLAYER_BETA_MESSAGE", "MENU_CHANGE_TEAM"},
       "RUSSIAN"},
      {Language::JAPANESE,
       std::set<std::string_view>{
       "IAP_CONVERSIONERROR", "FEEDBACK_TITLE", "FEEDBACK_DESC", "FEEDBACK_SUCCESS",
       "FEEDBACK_SUCCESS_REVIEW", "FEEDBACK_CONNECTION_FAIL", "FEEDBACK_SUGESTION", "FEEDBACK_RATE",
       "MENU_LEVELUP", "MENU_UNLOCKNOW", "MENU_OR", "HUD_LV", "POSTMATCH_XP", "POPUP_OK", "POPUP_SEND",
       "MULTIPLAYER_HOLD_FOR_INFO", "MULTIPLAYER_SEARCH_MATCH", "MULTIPLAYER_TAP_CHOOSE",
       "MULTIPLAYER_PLAYERNAME_WAITING", "MULTIPLAYER_MSG_CONNECTING", "MULTIPLAYER_MSG_CANT_CONNECT",
       "MULTIPLAYER_POST_MATCH_NEXT", "MULTIPLAYER_TIME_REMAINING", "MULTIPLAYER_GAME_STARTING",
       "MULTIPLAYER_FREE_MATCHES_AVAILABLE", "MULTIPLAYER_HERO_NOT_AVAILABLE", "MULTIPLAYER_PAUSED",
       "MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN", "MULTIPLAYER_MAX", "MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS",
       "MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE", "MULTIPLAYER_ALTAR_TIP", "MULTIPLAYER_NICKNAME",
       "MULTIPLAYER_NICKNAME_INFO", "MULTIPLAYER_NICKNAME_INVALID", "MULTIPLAYER_CONNECT",
       "MULTIPLAYER_BETA_MESSAGE", "ANDROID_DATE_TIME_WARN_TITLE", "ANDROID_DATE_TIME_WARN_MESSAGE",
       "ANDROID_DATE_TIME_WARN_YES", "ANDROID_DATE_TIME_WARN_NO", "SKILL_EFFECT_HP", "HEROES_R77_NAME",
       "HEROES_ALICE_NAME", "HEROES_ALICE_DESCRIPTION", "MAP_QUICKMATCH_NAME"},
       {{"CULTURE_NAME", "ja-JP"},
        {"SKILL_EFFECT_HPS", "HP/sec"},
        {"SKILL_EFFECT_DAMAGES", "ダメージ/sec"},
        {"SKILL_EFFECT_PER_SECOND", "/sec"},
        {"SKILL_EFFECT_ALTAR_COOLDOWN", "Return to アルター\nクールダウン"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "復活スピードブースト：{0}秒"},
        {"PM_MINIONS_KILLED", "殺したミニオン数"},
        {"PM_TOWERS_DESTROYED", "破壊されたタワー数"},
        {"EVENT_FEEDBACK_ENEMY_HERO_KILLED", "敵のヒーローそうなめ:"},
        {"EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP", " がレベルを獲得した。"},
        {"EVENT_FEEDBACK_RETURN_TO_ALTAR", "はアルターへ帰還中"},
        {"ADCOLONY_RECEIVED", "このビデオを見てゲットされたクリスタル。"},
        {"BUY_MORE", "今すぐ追加購入する？"},
        {"COMPLETE_LEVEL", "完全な地図 "},
        {"LOADING", "読込中"},
        {"LOADING_SUBMISSION_KILLINGSPREE1", "- 皆殺し - "},
        {"LOADING_SUBMISSION_KILLHERO2", "回。"},
        {"TUTO_WELCOME", "[#00FF00]Brightmarch[#FFFFFF]へようこそ！"},
        {"MAP_QUICKMATCH_NAME", "quickmatch"},
        {"MAP_TUTORIAL_NAME", "説明書"},
        {"STATS_PERMANENT_EQUIPMENT", "試合中の恒久的"},
        {"EQUIPMENT_SPIKE_MAIL_NAME", "Armadura de Espinhos"},
        {"EQUIPMENT_SPIKE_MAIL_DESCRIPTION",
         "Quando sua arma não é mais suficiente, você pode vestir isso e piorar o dia dos seus inimigos"},
        {"MENU_STAGE", "フェーズ {0}"},
        {"MENU_SKIP_MINUTES", "{0} 分をスキップする"},
        {"MENU_MINUTES_LIMIT", "{0}分制限"},
        {"MENU_DAY_NUMBER", "{0}日目"},
        {"POPUP_DOUBLEREWARDS", "報酬を倍増\nさせてください {0}！"},
        {"POPUP_DOUBLEGOLDREWARDS", "ダブルゴールド\nリワード！"},
        {"MENU_GOLDEN_CHEST_CONTENT", "{2}人の英雄のために{0}-{1}枚のカードをゲット:"},
        {"MENU_GET_MORE", "得る\n# @"},
        {"POPUP_FREE_CRYSTAL", "無料@"},
        {"MENU_LEVEL", "レベル"},
        {"HUD_LV", "Lv."},
        {"STAGES_SUBMISSION_KILLHERO1", "ボスを打ち負かす:"},
        {"ACHIEVEMENT", "アチーブメント:"},
        {"ETCETERA_ASK_REVIEW_TITLE", "Brightmarchは楽しい？"},
        {"MENU_CHANGE_TEAM", "変更チーム"},
        {"MULTIPLAYER_SKIN_LIST", "皮肤"},
        {"MULTIPLAYER_NEXT_LEVEL", "下一个关卡"},
        {"FREE_CHEST", "フリーチェスト"},
        {"BADGE_CHEST", "バッジ胸"},
        {"GEM_GOLD_CHEST", "Golden Chest"}},
       {"ABOUT", "ADCOLONY_RECEIVED", "TUTO_LESSON_ATTACK_JOYSTICK", "TUTO_LESSON_SELECTSKILL", "TUTO_LESSON_HERO_RANGED",
        "BUY_MORE", "PM_MINIONS_KILLED", "PM_TOWERS_DESTROYED", "PM_HEROES_KILLED", "EVENT_FEEDBACK_ENEMY_HERO_KILLED",
        "EVENT_FEEDBACK_ALLY_HERO_KILLED", "EVENT_FEEDBACK_INCREASE_SKILL_LEVEL", "LOADING_SUBMISSION_KILLHERO2",
        "MENU_LEVEL", "STAGES_SUBMISSION_KILLHERO1", "STAGES_SUBMISSION_KILLHERO2", "STAGES_SUBMISSION_KILLINGSPREE",
        "ETCETERA_ASK_REVIEW_TITLE", "ETECETERA_ASK_REVIEW_MESSAGE", "ETECETERA_ASK_REVIEW_MESSAGE_ANDROID", "ACHIEVEMENT",
        "POPUP_DOUBLEGOLDREWARDS", "POPUP_HELPINDONESIA_DESC", "MENU_GOLDEN_CHEST_CONTENT", "MENU_CHANGE_TEAM",
        "ITEM_MINOR_FOCUS_POTION_NAME"},
       "CHINESE"},
      {Language::KOREAN,
       With({
       "FEEDBACK_TITLE", "FEEDBACK_DESC", "FEEDBACK_SUCCESS", "FEEDBACK_SUCCESS_REVIEW",
       "FEEDBACK_CONNECTION_FAIL", "FEEDBACK_SUGESTION", "FEEDBACK_RATE", "ADCOLONY_PLAYVIDEO",
       "MENU_UNLOCKNOW", "MENU_COMING_SOON", "MENU_CHRISTIMAS_SPECIAL", "POSTMATCH_XP",
       "ACHIEVEMENT_HEROES_4", "POPUP_SEND", "MULTIPLAYER_PLAYERNAME_WAITING", "MULTIPLAYER_MSG_CONNECTING",
       "MULTIPLAYER_BETA_MESSAGE", "SKILL_EFFECT_HP"}),
       {{"CULTURE_NAME", "ko-KR"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "부활 속도 증가 : {0}초"},
        {"PM_MINIONS_KILLED", " 적 부하 제거"},
        {"PM_TOWERS_DESTROYED", " 적 타워 파괴"},
        {"EVENT_FEEDBACK_ENEMY_HERO_KILLED", "적의 영웅을 무찔렀습니다: "},
        {"EVENT_FEEDBACK_INCREASE_SKILL_LEVEL", " 스킬 포인트가 남았습니다"},
        {"ADCOLONY_RECEIVED", " 비디오를 시청해서 크리스탈을 얻었습니다."},
        {"BUY_MORE", " 지금 구매 하시겠습니까?"},
        {"COMPLETE_STAGE", "단계 완료 "},
        {"LOADING", "로딩중"},
        {"LOADING_SUBMISSION_KILLINGSPREE1", "- 섬멸 : "},
        {"LOADING_SUBMISSION_KILLHERO1", "- 보스제거 : 보스제거 "},
        {"TUTO_WELCOME", "[#00FF00]Brightmarch[#FFFFFF]에 오신 것을 환영합니다!"},
        {"TUTO_INTERFACE_SYNERGY_RULES",
         "[FF2600]힘[-]이 [00F900]자연[-]을 이긴다, [00F900]자연[-]이 [864EFF]마법[-]을 이긴다, [864EFF]마법[-]이 "
         "[00FDFF]신성한[-]을 이긴다, [00FDFF]신성한[-]이 [FF2600]힘[-]을 이긴다."},
        {"MAP_TUTORIAL_NAME", "튜토리얼"},
        {"MAP_40_NAME", "40. 보스: No Time"},
        {"ITEM_MINOR_HEALING_NAME", "힐링"},
        {"ITEM_FINE_WEAPON_NAME", "그레이트 힐링"},
        {"STATS_PERMANENT_EQUIPMENT", "경기 중 영구"},
        {"EQUIPMENT_SPIKE_MAIL_NAME", "Armadura de Espinhos"},
        {"MENU_STAGE", "{0} 단계"},
        {"MENU_MINUTES_LIMIT", "한도 {0} 분"},
        {"POPUP_DOUBLEREWARDS", "보상을  두배로\n하십시오 {0}!"},
        {"POPUP_DOUBLEGOLDREWARDS", "골드 보상을\n두 배로하십시오! {0}"},
        {"MENU_GOLDEN_CHEST_CONTENT", "{2} 영웅에 대한 {0}-{1} 개 카드를 받기:"},
        {"MENU_GET_MORE", "상점\n@ #"},
        {"POPUP_FREE_CRYSTAL", "무료 "},
        {"HUD_LV", "레벨"},
        {"STAGES_SUBMISSION_KILLHERO1", "보스 : "},
        {"MULTIPLAYER_TAP_CHOOSE", "여기를 누르세요\nTHE "},
        {"ACHIEVEMENT_BOSSMAP_8", "승리자: 백작부인"},
        {"MENU_CHANGE_TEAM", "팀 변경"},
        {"FREE_CHEST", "무료 가슴"},
        {"GOLD_CHEST", "금 가슴"},
        {"GEM_GOLD_CHEST", "금 가슴"}},
       {"ABOUT", "TUTO_LESSON_HERO_RANGED", "POPUP_FREE_CRYSTAL", "POPUP_HELPINDONESIA_DESC", "MENU_GOLDEN_CHEST_CONTENT",
        "MENU_CHANGE_TEAM"},
       "JAPANESE"},
      {Language::FRENCH,
       std::set<std::string_view>{
           "IAP_CONVERSIONERROR", "FEEDBACK_TITLE", "FEEDBACK_CONNECTION_FAIL", "MENU_SOURCE", "MENU_UNLOCKNOW",
           "MENU_OPTIONS", "MENU_NOTIFICATION", "MENU_FEATURED", "MENU_MENU", "MENU_POWERUPS",
           "MENU_JOYSTICK_POPUP_JOYSTICK", "PAUSE_STATS", "POSTMATCH_STRUCTURES_DESTROYED", "POSTMATCH_XP",
           "POSTMATCH_TOTAL", "ETCETERA_ASK_REVIEW_TITLE", "ETECETERA_ASK_REVIEW_MESSAGE", "ACHIEVEMENT_BLITZKRIEG",
           "ACHIEVEMENT_MINIONS_2", "ACHIEVEMENT_HEROES_2", "POPUP_SEND", "MULTIPLAYER_SKIN_LIST", "MULTIPLAYER_MAX",
           "ANDROID_DATE_TIME_WARN_TITLE", "ANDROID_DATE_TIME_WARN_MESSAGE", "ANDROID_DATE_TIME_WARN_YES",
           "ANDROID_DATE_TIME_WARN_NO", "MENU_RANK_UPDATE", "SYNERGIES", "SKILL_RAVAGER_POSSESSION_NAME",
           "SKILL_PILL_BUG_CHAKRAM_NAME", "SKILL_RED_STORM_CHARGE_NAME", "SKILL_RED_STORM_CALADBOLG_NAME",
           "SKILL_MIND_EATER_PARASITE_NAME", "SKILL_BARBARIAN_SKILL2_NAME", "HEROES_R77_NAME", "HEROES_ALICE_NAME",
           "HEROES_ALICE_DESCRIPTION", "MAP_09_NAME", "MAP_14_NAME", "MAP_24_NAME"},
       {{"CULTURE_NAME", "fr-FR"},
        {"FEEDBACK_DESC", "Nous voulons de vos nouvelles! Qu'est-ce qui [F3BF19FF]{0}[-] un jeu [F3BF19FF]5-Star[-]?"},
        {"FEEDBACK_SUCCESS_REVIEW", "[b]S'il vous plaît nous aider à garder les mises à jour [F3BF19FF]évalue {0}[-] dans [F3BF19FF]{1}! [-]"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "Accélération de la vitesse de réapparition: {0}s"},
        {"MENU_STAGE", "Phase {0}"},
        {"MENU_SKIP_MINUTES", "Saute {0} minutes"},
        {"MENU_MINUTES_SKIPPED", "Vous bondis {0} minutes!"},
        {"MENU_CARDS_TO_UNLOCK", "+{0} cartes à débloquer"},
        {"MENU_CARDS_TO_UPGRADE", "+{0} cartes à améliorer"},
        {"MENU_OFF", "{0}% de réduction!"},
        {"MENU_MINUTES_LIMIT", "Limite de {0} minutes"},
        {"MENU_DAY_NUMBER", "Jour {0}"},
        {"ADCOLONY_RECEIVED", " cristaux obtenus pour avoir vu cette vidéo."},
        {"BUY_MORE", " Voulez-vous en acheter plus maintenant ?"},
        {"DEPRECIATE_WARNING", "Plusieurs objets ont été retirés du jeu. Si vous en possédiez, leur valeur vous sera remboursée.\nCristaux obtenus : "},
        {"COMPLETE_LEVEL", "Carte terminée "},
        {"COMPLETE_STAGE", "Terminer la phase "},
        {"PM_MINIONS_KILLED", " Sbires tués"},
        {"PM_TOWERS_DESTROYED", " Tours détruites"},
        {"PM_HEROES_KILLED", " Héros tués"},
        {"EVENT_FEEDBACK_ENEMY_HERO_KILLED", "Héros ennemi éliminé : "},
        {"EVENT_FEEDBACK_ALLY_HERO_KILLED", "Héros allié éliminé : "},
        {"EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP", " a gagné un niveau."},
        {"EVENT_FEEDBACK_RETURN_TO_ALTAR", "retourne à l'Autel"},
        {"EVENT_FEEDBACK_INCREASE_SKILL_LEVEL", " points de compétence restants"},
        {"LOADING_SUBMISSION_SOURCENODAMAGE", "- Source invulnérable : votre Source n'a subi aucun dégât."},
        {"LOADING_SUBMISSION_INVENCIBILITY", "- Invincibilité : un Héros au moins ne doit pas mourir pendant la partie."},
        {"LOADING_SUBMISSION_DOMINANCE", "- Domination : terrassez 4 fois plus d'ennemis que vos pertes."},
        {"LOADING_SUBMISSION_KEEPTOWERS", "- Tours résistantes : toutes les Tours alliées doivent être présentes à la fin."},
        {"LOADING_SUBMISSION_ONETOWERNODAMAGE", "- La Tour de la résistance : une Tour au moins ne doit subir aucun dégât."},
        {"LOADING_SUBMISSION_ALLTOWERSNODAMAGE", "- Les Tours de la résistance : toutes vos Tours ne doivent subir aucun dégât."},
        {"LOADING_SUBMISSION_KILLINGSPREE1", "- Tueur en série - "},
        {"LOADING_SUBMISSION_KILLINGSPREE2", " ennemis vaincus à la suite."},
        {"LOADING_SUBMISSION_KILLHERO1", "- Vaincre le Boss : terrassez le Boss "},
        {"LOADING_SUBMISSION_KILLHERO2", " fois."},
        {"MENU_LEVEL", "Niveau "},
        {"HUD_LV", "Niv."},
        {"IAP_DISCOUNT", "% de remise"},
        {"MENU_GET_MORE", "Obtenir\n# @"},
        {"EVENT_FEEDBACK_TIME_RUNNING_OUT", "30 secondes restantes !"},
        {"EVENT_FEEDBACK_TIME_RUNNING_OUT_60", "60 secondes restantes !"},
        {"LOADING_TAPTOCONTINUE", "<Touchez pour continuer>"},
        {"IAP_CONVERSIONERROR", "You do not have enough crystals to convert into gold."},
        {"FEEDBACK_TITLE", "Feedback"},
        {"FEEDBACK_CONNECTION_FAIL", "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later."},
        {"MENU_SOURCE", "Source"},
        {"MENU_UNLOCKNOW", "Unlock now!"},
        {"MENU_OPTIONS", "Options"},
        {"MENU_NOTIFICATION", "Notification"},
        {"MENU_FEATURED", "FEATURED"},
        {"MENU_MENU", "Menu"},
        {"MENU_POWERUPS", "Power-ups"},
        {"MENU_JOYSTICK_POPUP_JOYSTICK", "Virtual Joystick"},
        {"POPUP_DOUBLEREWARDS", "Doubler votre\nRécompense {0}!"},
        {"POPUP_DOUBLEGOLDREWARDS", "Doubler votre\nRécompense Or {0}!"},
        {"POPUP_FREECHESTVIDEOCONFIRMATION", "Voulez-vous regarder une vidéo pour gagner un {0}?"},
        {"POPUP_RECEIVED", "Vous avez reçu {0}!"},
        {"MENU_GOLDEN_CHEST_CONTENT", "Obtenez {0}-{1} cartes pour {2} héros:"},
        {"PVP_RULES", "1. Lorsque vous battez un adversaire, vous prendre leur place dans le classement.\n\n2. Chaque jour à {0}, vous recevez une récompense correspondant à votre classement actuel. Pour accéder à la récompense, vous devez combattre au moins 1 bataille dans l'arène ce jour-là."},
        {"STAGES_SUBMISSION_KILLHERO1", "Vaincre le Boss : "},
        {"STAGES_SUBMISSION_KILLHERO2", " fois"},
        {"STAGES_SUBMISSION_KILLINGSPREE", "Tueur en série : "},
        {"ACHIEVEMENT", "Réalisation : "},
        {"MULTIPLAYER_SEARCH_MATCH", "Recherche d'une partie.\nTemps écoulé : "},
        {"MULTIPLAYER_TAP_CHOOSE", "TOUCHEZ ICI POUR CHOISIR\nL'ÉLÉMENT "},
        {"MULTIPLAYER_FREE_MATCHES_AVAILABLE", "Parties gratuites disponibles : "},
        {"MENU_RECHARGE_AMOUNT", "Achats disponibles aujourd'hui:"},
        {"PVP_RULES_REWARDS_DESCRITPION", "Gardez une position de haut rang pour recevoir plus de récompenses:"},
        {"POPUP_FREE_CRYSTAL", "Gratuit @"},
        {"MENU_EVOLVE_YOUR_TEAM", "[F5AF00]Faites évoluer votre équipe![-]"},
        {"PAUSE_STATS", "stats"},
        {"POSTMATCH_STRUCTURES_DESTROYED", "Structures"},
        {"POSTMATCH_XP", "EXP"},
        {"POSTMATCH_TOTAL", "TOTAL"},
        {"ETCETERA_ASK_REVIEW_TITLE", "Enjoying QZ?\nPlease rate the game!"},
        {"ACHIEVEMENT_BLITZKRIEG", "Blitzkrieg"},
        {"ACHIEVEMENT_MINIONS_2", "Centurion"},
        {"ACHIEVEMENT_HEROES_2", "Perfection"},
        {"POPUP_SEND", "Send"},
        {"MULTIPLAYER_SKIN_LIST", "Skins"},
        {"MULTIPLAYER_MAX", "MAX"},
        {"ANDROID_DATE_TIME_WARN_TITLE", "Warning"},
        {"ANDROID_DATE_TIME_WARN_MESSAGE", "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?"},
        {"ANDROID_DATE_TIME_WARN_YES", "YES"},
        {"ANDROID_DATE_TIME_WARN_NO", "NO"},
        {"MENU_RANK_UPDATE", "Rank Update"},
        {"SYNERGIES", "Synergies"},
        {"POPUP_LEVELUPFASTER", "Niveau Up Faster"},
        {"SKILL_RAVAGER_POSSESSION_NAME", "Possession"},
        {"SKILL_PILL_BUG_CHAKRAM_NAME", "Chakram"},
        {"SKILL_RED_STORM_CHARGE_NAME", "Charge"},
        {"SKILL_RED_STORM_CALADBOLG_NAME", "Caladbolg"},
        {"SKILL_MIND_EATER_PARASITE_NAME", "Parasite"},
        {"SKILL_BARBARIAN_SKILL2_NAME", "Dash"},
        {"HEROES_R77_NAME", "R77"},
        {"HEROES_ALICE_NAME", "Alice - The Witch"},
        {"HEROES_ALICE_DESCRIPTION", "Alice - The Witch"},
        {"MAP_QUICKMATCH_NAME", "parties rapides"},
        {"MAP_TUTORIAL_NAME", "didacticiel"},
        {"MAP_09_NAME", "9. Cultures"},
        {"MAP_14_NAME", "14.  Tanks"},
        {"MAP_24_NAME", "24. Invasion"},
        {"STATS_PERMANENT_EQUIPMENT", "Permanent pendant le match"},
        {"FREE_CHEST", "Coffre Libre"},
        {"BASIC_CHEST", "Coffre de Base"},
        {"GOLD_CHEST", "Coffre Doré"},
        {"BADGE_CHEST", "Coffre Badge"},
        {"GEM_GOLD_CHEST", "Golden Chest"}},
       {"ABOUT", "FEEDBACK_DESC", "TUTO_LESSON_SYNERGY", "ETECETERA_ASK_REVIEW_MESSAGE_ANDROID", "MAIL_MESSAGE",
        "FACEBOOK_MESSAGE", "POPUP_HELPINDONESIA_DESC", "MULTIPLAYER_BETA_MESSAGE", "HEROES_SUNBIRD_DESCRIPTION"},
       "GERMAN"},
      {Language::GERMAN,
       std::set<std::string_view>{
           "FEEDBACK_DESC", "FEEDBACK_SUCCESS_REVIEW", "MENU_LEVEL", "GOLD", "FEEDBACK_TITLE", "FEEDBACK_SUCCESS",
           "FEEDBACK_CONNECTION_FAIL", "FEEDBACK_SUGESTION", "FEEDBACK_RATE", "LOADING_MISSION_TUTORIAL",
           "MENU_UNLOCKNOW", "MENU_WEBSITE", "MENU_MULTIPLAYER", "MENU_UPDATE_3_TITLE", "MENU_POWERUPS",
           "MENU_JOYSTICK_POPUP_TOUCH", "ACHIEVEMENT_BLITZKRIEG",
           "ACHIEVEMENT_MINIONS_4", "POPUP_SEND", "INGAME_STORE", "ANDROID_DATE_TIME_WARN_TITLE",
           "ANDROID_DATE_TIME_WARN_MESSAGE", "ANDROID_DATE_TIME_WARN_YES", "ANDROID_DATE_TIME_WARN_NO", "MENU_ARENA",
           "MENU_ARENA_PVP", "MENU_ATTACK", "SYNERGY_NEUTRAL", "SKILL_RAVAGER_REGENERATION_NAME",
           "SKILL_GIANT_SKILL3_NAME", "SKILL_BARBARIAN_SKILL2_NAME", "HEROES_R77_NAME", "HEROES_ALICE_NAME",
           "HEROES_ALICE_DESCRIPTION", "MAP_14_NAME", "MAP_15_NAME", "MAP_24_NAME"},
       {{"CULTURE_NAME", "de-DE"},
        {"FEEDBACK_DESC", "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? "},
        {"FEEDBACK_SUCCESS_REVIEW", "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]"},
        {"EVENT_FEEDBACK_BONUS_SPEED", "Resawn Geschwindigkeit Bonus: {0}s"},
        {"MENU_STAGE", "Phase {0}"},
        {"MENU_SKIP_MINUTES", "{0} Minuten überspringen"},
        {"MENU_MINUTES_SKIPPED", "Sie haben {0} Minuten übersprungen!"},
        {"MENU_CARDS_TO_UNLOCK", "+{0} Karten zum Entsperren"},
        {"MENU_CARDS_TO_UPGRADE", "+{0} Karten zu verbessern"},
        {"MENU_OFF", "{0}% Rabatt!"},
        {"MENU_MINUTES_LIMIT", "{0} minuten grenze"},
        {"MENU_DAY_NUMBER", "Tag {0}"},
        {"IAP_DISCOUNT", " % Rabatt"},
        {"ADCOLONY_RECEIVED", " Kristalle für das Anschauen dieses Videos erhalten."},
        {"TAPJOY_RECEIVEDPOINTS", " Kristalle von einer früheren Aktion erhalten."},
        {"BUY_MORE", " Möchtest du jetzt mehr kaufen?"},
        {"DEPRECIATE_WARNING", "Verschiedene Objekte wurden aus dem Spiel entfernt. Falls du davon welche besessen hast, erhältst du ihren Wert zurückerstattet.\nErhaltene Kristalle: "},
        {"COMPLETE_LEVEL", "Vollständige Karte "},
        {"COMPLETE_STAGE", "Beende Phase "},
        {"PM_MINIONS_KILLED", " Lakaien getötet"},
        {"PM_TOWERS_DESTROYED", " Türme zerstört"},
        {"PM_HEROES_KILLED", " Helden getötet"},
        {"EVENT_FEEDBACK_ENEMY_HERO_KILLED", "Feindlicher Held besiegt: "},
        {"EVENT_FEEDBACK_ALLY_HERO_KILLED", "Verbündeter Held ist gefallen: "},
        {"EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP", " ist im Level aufgestiegen."},
        {"EVENT_FEEDBACK_RETURN_TO_ALTAR", "kehrt zum Altar zurück"},
        {"EVENT_FEEDBACK_INCREASE_SKILL_LEVEL", " Fähigkeitspunkte übrig"},
        {"LOADING_SUBMISSION_SOURCENODAMAGE", "- Unbeschädigte Quelle: Lass deine Quelle keinen Schaden erleiden."},
        {"LOADING_SUBMISSION_INVENCIBILITY", "- Unbesiegbarkeit: Mindestens ein Held darf während des Kampfs nicht sterben."},
        {"LOADING_SUBMISSION_DOMINANCE", "- Dominanz: Besiege 4x mehr Feinde, als Mitstreiter in deinem Team besiegt wurden."},
        {"LOADING_SUBMISSION_KEEPTOWERS", "- Verliere keine Türme: Alle verbündeten Türme müssen am Ende noch stehen."},
        {"LOADING_SUBMISSION_ONETOWERNODAMAGE", "- Ein unbeschädigter Turm: Mindestens ein Turm darf keinen Schaden erleiden."},
        {"LOADING_SUBMISSION_ALLTOWERSNODAMAGE", "- Unbeschädigte Türme: Lass deine Türme keinen Schaden erleiden."},
        {"LOADING_SUBMISSION_KILLINGSPREE1", "- Amoklauf – "},
        {"LOADING_SUBMISSION_KILLINGSPREE2", " Feinde hintereinander besiegt."},
        {"LOADING_SUBMISSION_KILLHERO1", "- Besiege Boss: Besiege "},
        {"LOADING_SUBMISSION_KILLHERO2", " Mal."},
        {"MENU_LEVEL", "Level "},
        {"HUD_LV", "Lvl"},
        {"MENU_GET_MORE", "Hol dir\n# @"},
        {"EVENT_FEEDBACK_TIME_RUNNING_OUT", "Noch 30 Sekunden!"},
        {"EVENT_FEEDBACK_TIME_RUNNING_OUT_60", "Noch 60 Sekunden!"},
        {"LOADING_TAPTOCONTINUE", "<Tippe hier um fortzufahren>"},
        {"MENU_CARD_INFO", "Karteninformationen(i)"},
        {"TUTO_LESSON_SELECTSKILL", "Deine Spielfigur ist [#00FF00]ein Level vorgerückt[#FFFFFF]. Verbessere jetzt deine Fähigkeiten."},
        {"TUTO_LESSON_SKILL_COLOR", "[#00FF00]Fähigkeitssymbole sind farblich markiert[#FFFFFF]. [#FF0000]Offensive[#FFFFFF] Fähigkeiten sind rot, [#1e90FF]defensive[#FFFFFF] Fähigkeiten sind blau, [#00FF00]nutzbare oder anpassbare[#FFFFFF] Fähigkeiten sind grün."},
        {"TUTO_INTERFACE_SYNERGY_RULES", "[FF2600]Macht[-] gewinnt [00F900]Natur[-], [00F900]Natur[-] gewinnt [864EFF]Magie[-], [864EFF]Magie[-] gewinnt [00FDFF]Heilig[-] und [00FDFF]Heilig[-] gewinnt [FF2600]Macht[-]."},
        {"GOLD", "Gold"},
        {"FEEDBACK_TITLE", "Feedback"},
        {"FEEDBACK_SUCCESS", "We will keep working hard to improve the game."},
        {"FEEDBACK_CONNECTION_FAIL", "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later."},
        {"FEEDBACK_SUGESTION", "Insert your suggestions…"},
        {"FEEDBACK_RATE", "Rate the game:"},
        {"LOADING_MISSION_TUTORIAL", "Tutorial"},
        {"MENU_UNLOCKNOW", "Unlock now!"},
        {"MENU_WEBSITE", "Website"},
        {"MENU_MULTIPLAYER", "Multiplayer"},
        {"MENU_UPDATE_3_TITLE", "Update 3.0"},
        {"MENU_POWERUPS", "Power-ups"},
        {"MENU_JOYSTICK_POPUP_TOUCH", "Touch"},
        {"POPUP_DOUBLEREWARDS", "Verdoppeln Sie Ihre\nBelohnung {0}!"},
        {"POPUP_DOUBLEGOLDREWARDS", "Verdoppeln Sie Ihre\nGold-Belohnung {0}!"},
        {"POPUP_RECEIVED", "Sie haben {0} empfangen!"},
        {"MENU_GOLDEN_CHEST_CONTENT", "Erhalten {0}-{1} Karten für {2} Helden:"},
        {"PVP_RULES", "1. Wenn Sie einen Gegner besiegen, nehmen Sie ihren Platz in der Rangliste.\n\n2. Jeden Tag um {0}, erhalten Sie eine Belohnung zu Ihrem aktuellen Ranking entspricht. Um die Belohnung zuzugreifen, müssen Sie an diesem Tag mindestens 1 Kampf in der Arena kämpfen."},
        {"STAGES_SUBMISSION_KILLHERO1", "Besiege Boss: "},
        {"STAGES_SUBMISSION_KILLHERO2", " Mal"},
        {"STAGES_SUBMISSION_KILLINGSPREE", "Amoklauf: "},
        {"ACHIEVEMENT", "Erfolg: "},
        {"MULTIPLAYER_SEARCH_MATCH", "Sucht nach Kampf.\nVergangene Zeit: "},
        {"MULTIPLAYER_TAP_CHOOSE", "TIPPE HIER ZUM WÄHLEN\nVON: "},
        {"MULTIPLAYER_FREE_MATCHES_AVAILABLE", "Gratiskämpfe verfügbar: "},
        {"MENU_RECHARGE_AMOUNT", "Käufe heute verfügbar:"},
        {"POPUP_FREE_CRYSTAL", "Gratis-@"},
        {"MENU_EVOLVE_YOUR_TEAM", "[F5AF00]Evolve Ihr Team![-]"},
        {"ACHIEVEMENT_BLITZKRIEG", "Blitzkrieg"},
        {"ACHIEVEMENT_MINIONS_4", "General"},
        {"POPUP_SEND", "Send"},
        {"INGAME_STORE", "Shop"},
        {"ANDROID_DATE_TIME_WARN_TITLE", "Warning"},
        {"ANDROID_DATE_TIME_WARN_MESSAGE", "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?"},
        {"ANDROID_DATE_TIME_WARN_YES", "YES"},
        {"ANDROID_DATE_TIME_WARN_NO", "NO"},
        {"MENU_ARENA", "Arena"},
        {"MENU_ARENA_PVP", "Arena PvP"},
        {"MENU_ATTACK", "Attack"},
        {"SYNERGY_NEUTRAL", "Neutral"},
        {"SKILL_EFFECT_ALTAR_COOLDOWN", "Zurück zum Altar\nAbklingzeit"},
        {"SKILL_RAVAGER_REGENERATION_NAME", "Regeneration"},
        {"SKILL_GIANT_SKILL3_NAME", "Eruption"},
        {"SKILL_BARBARIAN_SKILL2_NAME", "Dash"},
        {"HEROES_R77_NAME", "R77"},
        {"HEROES_ALICE_NAME", "Alice - The Witch"},
        {"HEROES_ALICE_DESCRIPTION", "Alice - The Witch"},
        {"STATS_PERMANENT_EQUIPMENT", "Permanent während des Spiels"},
        {"MAP_14_NAME", "14.  Tanks"},
        {"MAP_15_NAME", "15.  Boss: Revolution"},
        {"MAP_24_NAME", "24. Invasion"},
       },
       {"ABOUT", "IAP_DISCOUNT", "TUTO_LESSON_HERO_RANGED", "MENU_UPDATE_2_3", "ETCETERA_ASK_REVIEW_TITLE",
        "ETECETERA_ASK_REVIEW_MESSAGE", "ETECETERA_ASK_REVIEW_MESSAGE_ANDROID", "MAIL_MESSAGE", "FACEBOOK_MESSAGE",
        "POPUP_HELPINDONESIA_DESC", "MULTIPLAYER_BETA_MESSAGE", "HEROES_SUNBIRD_DESCRIPTION"},
       "FRENCH"},
  };
  return cases;
}

// Turns a name into its Language by walking the flag list. The comparison is exact and
// case-sensitive, and an unknown name gives an empty optional. The caller in this file
// dereferences the result at once, so the otherTable names have to be in that list.
std::optional<Language> LanguageNamed(std::string_view name) {
  for (const LanguageInfo& info : kLanguagesInFlagOrder)
    if (info.name == name) return info.language;
  return std::nullopt;
}

// Writes the given table over the static Strings fields and returns nothing. What came before
// stays wherever a table leaves a field alone, which is what the reload tests look for. The table
// must exist, since the result of Find is used without a check; LanguageTablesTest makes sure of
// that for its own language in SetUp.
void Load(Language language) { LanguageTables::Find(language)->load(); }

// The store as a fresh process has it, then one table.
OrderedJson FreshLoad(Language language) {
  // The reset is found by its registered name. Without it a key that a table forgets to write
  // would still hold the text of the table loaded before, and the check for null texts could not
  // notice the gap.
  Engine::ProcessResets::instance().Run("Localization.Strings");
  Load(language);
  // The snapshot has to be independent of the live store: english_ is compared after another table
  // has been loaded over it.
  return TextStoreDump::ToJson();
}

// What a text carries besides its words.
struct Markup {
  // Kept in the order they occur, so the same placeholders in another order count as a difference.
  // The Portuguese chest text has {0}-{1} and then {2}, like the English one, while the Japanese
  // puts {2} first; that is why MENU_GOLDEN_CHEST_CONTENT stands in the Japanese and Korean
  // ownMarkup sets.
  std::vector<std::string> placeholders;
  // A difference and not two counts: a translation may colour more or fewer words than English so
  // long as the balance is equal. The value goes below zero when a text has more closing tags than
  // opening ones.
  int unclosedColours = 0;  // [RRGGBB] and [RRGGBBAA] tags minus "[-]"
  // Tells whether such a tag occurs, not how many. The quoted texts have no closing form for these
  // tags and switch back with [#FFFFFF] instead, so they stay out of the balance above.
  bool spriteColours = false;  // "[#RRGGBB]"
  // Exact counts: [b] and [u] tags, # and @ glyphs, and line breaks. Portuguese MENU_GET_MORE, for
  // example, has one gold, one crystal and one break, while MENU_GET_MORE_PREMIUM has one gold,
  // one break and no crystal.
  int bold = 0, underline = 0, gold = 0, crystal = 0, breaks = 0;
  // Edge blanks matter where texts are joined without a separator: the Spanish case adds BUY_MORE
  // directly behind GOLD_NOTENOUGH and expects a blank between the two sentences. These flags
  // record that a blank is there, not how many.
  bool leadingBlank = false, trailingBlank = false;

  // Compares each field in turn, so a new field takes part in the test without further work.
  // Describe has to be extended by hand, or a mismatch in the new field would print two equal
  // descriptions.
  bool operator==(const Markup&) const = default;
};

// The distance from the first match to the default-constructed iterator, which marks the end, is
// the number of matches that do not overlap. A text without a match, the empty text included,
// gives 0.
int Count(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

// Reduces a text to the things a translation must carry over from English, leaving the words out.
// Portuguese MENU_GET_MORE, which is Mais, a line break and then # @, gives gold 1, crystal 1 and
// breaks 1 and leaves the other fields at their defaults.
Markup MarkupOf(const std::string& text) {
  // Static, so the patterns are compiled at the first call instead of once for each text. A
  // placeholder has exactly one digit. The colour pattern wants 6 or 8 hex digits right after the
  // bracket, so it passes over [#00FF00], which belongs to the sprite pattern. The gold pattern
  // wants a # at the start or behind a character other than an opening bracket; the # of [#00FF00]
  // is thus left out, while the one in MENU_GET_MORE follows a line break and counts.
  static const std::regex placeholder(R"(\{[0-9]\})"), colour(R"(\[([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})\])"),
      sprite(R"(\[#[0-9A-Fa-f]{6}\])"), gold(R"((^|[^\[])#)");
  Markup markup;
  // Matches come from left to right, so Japanese MENU_GOLDEN_CHEST_CONTENT yields {2}, {0}, {1}.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    markup.placeholders.push_back(it->str());
  // The Spanish FEEDBACK_SUCCESS_REVIEW opens [F3BF19FF] twice and has two closing tags, so 2 - 2
  // = 0. The closing tag holds no hex digits and cannot be counted by the colour pattern.
  markup.unclosedColours = Count(text, colour) - Count(text, std::regex(R"(\[-\])"));
  markup.spriteColours = Count(text, sprite) > 0;
  markup.bold = Count(text, std::regex(R"(\[b\])"));
  markup.underline = Count(text, std::regex(R"(\[u\])"));
  markup.gold = Count(text, gold);
  markup.crystal = Count(text, std::regex("@"));
  markup.breaks = Count(text, std::regex("\n"));
  // The test for empty comes first because front() and back() have no defined result on an empty
  // string, and empty texts do reach this function: the general review message is empty in six of
  // the eight tables.
  markup.leadingBlank = !text.empty() && text.front() == ' ';
  markup.trailingBlank = !text.empty() && text.back() == ' ';
  return markup;
}

// Writes out every field for a failed comparison, with flags as 0 or 1. The two digits behind
// edges are the leading and the trailing blank, so edges 01 is a text like the Spanish MENU_LEVEL,
// which ends in a blank.
std::string Describe(const Markup& m) {
  std::string placeholders;
  for (const std::string& p : m.placeholders) placeholders += p;
  return "placeholders " + placeholders + ", unclosed " + std::to_string(m.unclosedColours) + ", [# " +
         std::to_string(m.spriteColours) + ", [b] " + std::to_string(m.bold) + ", [u] " + std::to_string(m.underline) +
         ", # " + std::to_string(m.gold) + ", @ " + std::to_string(m.crystal) + ", breaks " +
         std::to_string(m.breaks) + ", edges " + std::to_string(m.leadingBlank) + std::to_string(m.trailingBlank);
}

// GameFixture already brings the googletest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time. Each test has the English
// snapshot, the snapshot of its own table and, in Strings, the live fields of its own table.
class LanguageTablesTest : public GameFixture, public ::testing::WithParamInterface<TableCase> {
 protected:
  // The base fixture is set up first, then English and the table under test are loaded in that
  // order. The order matters: the tests that read Strings directly, such as the one for the quoted
  // texts, count on the language of the case being the last one loaded.
  void SetUp() override {
    GameFixture::SetUp();
    const LanguageTable* table = LanguageTables::Find(GetParam().language);
    // A language without its own table is either missing or entered with the English load
    // function, which the pointer comparison recognizes. GTEST_SKIP returns from SetUp and keeps
    // the test body from running, so the two snapshots below stay unfilled. Going on would compare
    // English with itself and report every key as untranslated.
    if (!table || table->load == LanguageTables::English().load)
      GTEST_SKIP() << InfoOf(GetParam().language).name << " has no table of its own yet";
    english_ = FreshLoad(Language::ENGLISH);
    loaded_ = FreshLoad(GetParam().language);
  }

  OrderedJson english_;
  OrderedJson loaded_;
};

// Looks for gaps a table may leave after the reset: texts that are null, empty or merely their own
// key, stat arrays that are null, and containers with the wrong number of entries. The counts are
// the same for every language, so an added map, item or hero means changing them here as well as
// in the tables.
TEST_P(LanguageTablesTest, FirstLoadSetsEveryKeyAndBuildsEveryContainer) {
  for (const auto& [key, text] : loaded_["texts"].items()) {
    ASSERT_FALSE(text.is_null()) << key;
    // Only the German and Japanese tables fill the general review message, with their Android text.
    if (key == "ETECETERA_ASK_REVIEW_MESSAGE" && GetParam().language != Language::GERMAN &&
        GetParam().language != Language::JAPANESE) {
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_NE(text, "") << key;
    EXPECT_NE(text, key);
  }
  for (const auto& [key, stats] : loaded_["stats"].items()) EXPECT_FALSE(stats.is_null()) << key;
  // Entry 0 is the quick match and entry 1 the tutorial, followed by maps 1 to 40, which makes 2 +
  // 40 = 42. Map n is thus found at index n + 1: the Russian case reads map 7 at index 8 and map
  // 40 at index 41.
  EXPECT_EQ(loaded_["maps"].size(), 42u);
  // Ids 1, 2 and 4 to 25: 2 + 22 = 24 entries, with no id 3.
  EXPECT_EQ(loaded_["itemsV2"].size(), 24u);
  EXPECT_EQ(loaded_["items"].size(), 54u);
  EXPECT_EQ(loaded_["equipment"].size(), 21u);
  EXPECT_EQ(loaded_["chests"].size(), 5u);
  EXPECT_EQ(loaded_["arenas"].size(), 9u);
  // An assertion that stops the test, because the next line dereferences the pointer.
  ASSERT_NE(Strings::HERO_STRINGS, nullptr);
  EXPECT_EQ(Strings::HERO_STRINGS->size(), 15u);
}

// Compares each text with the English text of the same key in everything but the words: a lost
// placeholder would drop a value from a message, and a colour tag left open would change the
// balance. A failure prints both descriptions and the text itself.
TEST_P(LanguageTablesTest, PlaceholdersGlyphsTagsAndEdgesAreTheEnglishOnes) {
  for (const auto& [key, text] : loaded_["texts"].items()) {
    // The exemption covers the key's whole markup and not one property. The Korean
    // POPUP_FREE_CRYSTAL, for example, has a trailing blank and no @, where English has one @; its
    // exact text is still pinned by the quoted list.
    if (GetParam().ownMarkup.contains(key)) continue;
    const Markup expected = MarkupOf(english_["texts"][key]);
    const Markup actual = MarkupOf(text);
    EXPECT_EQ(actual, expected) << key << ": " << Describe(actual) << " where English has " << Describe(expected)
                                << "\n  " << text;
  }
}

// Collects the keys whose text equals the English one and compares them with the list in the row,
// in both directions. A text that falls back to English fails the test, and so does a listed key
// that has since been translated: a Korean text for MENU_UNLOCKNOW means taking the key out of the
// Korean row.
TEST_P(LanguageTablesTest, EnglishStaysOnlyWhereTheTableKeepsIt) {
  // An unset list skips the test, whereas an empty set would be checked and would mean that no
  // text may equal the English one. The eight rows in Cases() set a list.
  if (!GetParam().englishKeys) GTEST_SKIP() << "the table's English keys are not listed here yet";
  std::set<std::string> same;
  // ABOUT is left out of the collection, so it must not be named in a row's list; it would be
  // missing from the collected set and fail the comparison.
  for (const auto& [key, text] : loaded_["texts"].items())
    if (text == english_["texts"][key] && key != "ABOUT") same.insert(key);
  const std::set<std::string> expected(GetParam().englishKeys->begin(), GetParam().englishKeys->end());
  EXPECT_EQ(same, expected);
}

// Reads through Strings::Get and not from the snapshot, so it covers the lookup by key as well,
// including the chest keys such as FREE_CHEST. It depends on SetUp having loaded the table of this
// case last.
TEST_P(LanguageTablesTest, QuotedTextsAreExact) {
  for (const auto& [key, text] : GetParam().quoted) EXPECT_EQ(Strings::Get(key), text) << key;
}

// Every stat line of the skills, items and equipment has the English line's values and the table's text of
// the English line's label field.
TEST_P(LanguageTablesTest, StatLinesKeepTheEnglishValuesUnderTheTablesLabels) {
  // A stat line carries the label's text and not its key, so this map leads from the English label
  // back to the key, and from there to the translated text. Where two SKILL_EFFECT_ keys have the
  // same English text, emplace keeps the first and ignores the second.
  std::map<std::string, std::string> labelKeyOfEnglish;
  for (const auto& [key, text] : english_["texts"].items())
    if (key.starts_with("SKILL_EFFECT_")) labelKeyOfEnglish.emplace(text.get<std::string>(), key);
  // Compares two lists of stat lines, each line holding its label at index 0 and its values at
  // index 1. The lambda returns nothing, as ASSERT_EQ requires; a wrong length leaves just the
  // lambda, so the remaining lists are still compared. The where text names the list in the
  // failure message.
  const auto compare = [&](const OrderedJson& expected, const OrderedJson& actual, const std::string& where) {
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (std::size_t line = 0; line < expected.size(); ++line) {
      // Values are language-neutral and have to stay as in English, units included: the Chinese
      // records write 45秒 in a description but keep 45s in the stat value.
      EXPECT_EQ(actual[line][1], expected[line][0 + 1]) << where << " line " << line;
      // The call to at() throws for a label that is not among the English SKILL_EFFECT_ texts, so
      // an unknown label fails the test instead of being passed over.
      const std::string& labelKey = labelKeyOfEnglish.at(expected[line][0].get<std::string>());
      // The first line of SKILL_RAVAGER_VICIOUS_SWING_STATS shows the path in Portuguese: the
      // English label leads to a cooldown key, the Portuguese text of that key is Recarga, so the
      // line must be headed Recarga while its values still run from 15s to 8s.
      EXPECT_EQ(actual[line][0], loaded_["texts"][labelKey]) << where << " line " << line;
    }
  };
  for (const auto& [key, stats] : english_["stats"].items()) compare(stats, loaded_["stats"][key], key);
  // These records are keyed by id, so they are paired by id and not by position.
  for (const auto& [id, item] : english_["itemsV2"].items())
    compare(item["stats"], loaded_["itemsV2"][id]["stats"], "itemsV2 " + id);
  // Starts at row 4. The first four rows are not compared here; the Portuguese case checks row 0
  // against row 4 instead.
  for (std::size_t i = 4; i < english_["items"].size(); ++i)
    compare(english_["items"][i]["stats"], loaded_["items"][i]["stats"], "items " + std::to_string(i));
  for (std::size_t i = 0; i < english_["equipment"].size(); ++i)
    compare(english_["equipment"][i]["stats"], loaded_["equipment"][i]["stats"], "equipment " + std::to_string(i));
}

// Tells sharing from mere equality. EXPECT_EQ on the stat fields asks for the same array object,
// and the pairs that must be unequal here have equal contents in the dump. Alice's four skills
// reuse the arrays of other heroes, whereas the fourth skills of the Barbarian and R77 need arrays
// of their own, so a write to one does not show in the others.
TEST_P(LanguageTablesTest, SharedAndSeparateStatArrays) {
  using S = Strings;
  const std::pair<const SkillStatsArray*, const SkillStatsArray*> shared[] = {
      {&S::SKILL_ALICE_SKILL1_STATS, &S::SKILL_SAND_QUEEN_CURSE_STATS},
      {&S::SKILL_ALICE_SKILL2_STATS, &S::SKILL_SAND_QUEEN_CLAIM_LIFE_STATS},
      {&S::SKILL_ALICE_SKILL3_STATS, &S::SKILL_SUNBIRD_FIREWALL_STATS},
      {&S::SKILL_ALICE_SKILL4_STATS, &S::SKILL_MIND_EATER_DEVOUR_MIND_STATS}};
  for (const auto& [alice, source] : shared) EXPECT_EQ(*alice, *source);
  // The texts follow the same borrowing: the third skill has the name of the Sunbird's firewall,
  // the fourth the description of the Mind Eater's skill, and the hero record must show the name
  // of the Sand Queen's curse as the first skill.
  EXPECT_EQ(S::SKILL_ALICE_SKILL3_NAME, S::SKILL_SUNBIRD_FIREWALL_NAME);
  EXPECT_EQ(S::SKILL_ALICE_SKILL4, S::SKILL_MIND_EATER_DEVOUR_MIND);
  EXPECT_EQ(S::HERO_STRINGS->at("Alice")->SkillsDescriptions[0].SkillName, S::SKILL_SAND_QUEEN_CURSE_NAME);

  EXPECT_NE(S::SKILL_BARBARIAN_SKILL4_STATS, S::SKILL_RAVAGER_POSSESSION_STATS);
  EXPECT_NE(S::SKILL_R77_SKILL4_STATS, S::SKILL_RAVAGER_POSSESSION_STATS);
  EXPECT_NE(S::SKILL_R77_SKILL4_STATS, S::SKILL_BARBARIAN_SKILL4_STATS);
  // Here the contents are compared through the dump, so a table that builds the separate arrays
  // with different lines fails.
  EXPECT_EQ(loaded_["stats"]["SKILL_BARBARIAN_SKILL4_STATS"], loaded_["stats"]["SKILL_RAVAGER_POSSESSION_STATS"]);
  EXPECT_EQ(loaded_["stats"]["SKILL_R77_SKILL4_STATS"], loaded_["stats"]["SKILL_RAVAGER_POSSESSION_STATS"]);
}

// Checks that records are put together from the label fields of the table that was loaded, by
// building the expected text from those same fields. It therefore holds for every language without
// quoting a translation.
TEST_P(LanguageTablesTest, ItemRecordsAreComposedFromTheTablesLabels) {
  using S = Strings;
  std::vector<int> keys;
  for (const auto& [id, item] : *S::ITEM_DESCRIPTIONV2) keys.push_back(id);
  // Id 3 does not exist. The keys are compared as a sequence, so the container has to yield them
  // in ascending order: 1, 2, 4 and so on to 25.
  std::vector<int> expected = {1, 2};
  for (int id = 4; id <= 25; ++id) expected.push_back(id);
  EXPECT_EQ(keys, expected);
  // One line for each stat, joined by a line break, with the user label behind the attack value.
  // In Chinese this gives 持续时间: 45s, a break and 攻击力: +3 使用者.
  EXPECT_EQ(S::ITEM_DESCRIPTIONV2->at(2).ItemDescription->at(0),
            S::SKILL_EFFECT_DURATION.str() + ": 45s\n" + S::SKILL_EFFECT_ATTACK.str() + ": +3 " +
                S::SKILL_EFFECT_USER.str());
  // Checks the two ends and leaves the middle open: the text starts with the permanent equipment
  // label on a line of its own and closes with the 45s remark in every language.
  const std::string upgrade = S::ITEM_DESCRIPTION->at(0).ItemUpgradeDescription->at(0).str();
  EXPECT_TRUE(upgrade.ends_with(": N/A(45s)")) << upgrade;
  EXPECT_TRUE(upgrade.starts_with(S::STATS_PERMANENT_EQUIPMENT.str() + "\n")) << upgrade;
  // Row 10 has no upgrades, and that is expressed by a null pointer and not by an empty list, so
  // code that reads upgrades has to test for null first.
  EXPECT_EQ(S::ITEM_DESCRIPTION->at(10).ItemUpgradeDescription, nullptr);
  // The first and last entry pin the offset between map number and index. Entry 41 holds map 40,
  // whose description serves as the hint.
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(0).MapName, S::MAP_QUICKMATCH_NAME);
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(41).MapHint, S::MAP_40_DESCRIPTION);
  // Arenas are looked up by number, and the numbers include -1 and -2 but not 0. Entry -2 repeats
  // the name of arena 1, as the Japanese case shows with アリーナ 01.
  EXPECT_FALSE(S::ARENA_NAMES->contains(0));
  EXPECT_EQ(S::ARENA_NAMES->at(-2), S::ARENA_NAMES->at(1));
}

// No reset runs between the loads, in contrast to FreshLoad, so a field that this table does not
// write would keep the text of the other table and differ from the first snapshot.
TEST_P(LanguageTablesTest, LoadingAgainAfterAnotherTableGivesTheSameStore) {
  Load(*LanguageNamed(GetParam().otherTable));
  Load(GetParam().language);
  EXPECT_EQ(TextStoreDump::ToJson(), loaded_);
}

// Each change of a source is followed by another load before ABOUT is read, so the text checked is
// the one made with that source in place. The first half counts on no stages version being set
// when the test begins.
TEST_P(LanguageTablesTest, AboutTakesTheStageVersionOnlyOnceItIsKnown) {
  AboutInfo::SetGameRevisionSource([] { return std::string("\n\n\nRevision 5072 - 30/01/2017 \n\n\n"); });
  Load(GetParam().language);
  const std::string before = Strings::ABOUT.str();
  // The blank, the application version and the dash are there in both states. With nothing known
  // about the stages the line breaks off right behind the dash and its blank; with 1.4 set it ends
  // in 1.4 before the break.
  const std::string version = " " + AboutInfo::ApplicationVersion() + " - ";
  EXPECT_TRUE(before.starts_with("[FFA500]Brightmarch[FFFFFF] ")) << before;
  EXPECT_NE(before.find(version + "\n"), std::string::npos) << before;
  EXPECT_TRUE(before.ends_with("\n\n\nRevision 5072 - 30/01/2017 \n\n\n")) << before;

  AboutInfo::SetStagesVersionSource([] { return std::string("1.4"); });
  Load(GetParam().language);
  EXPECT_NE(Strings::ABOUT.str().find(version + "1.4\n"), std::string::npos) << Strings::ABOUT;
}

// Makes one instance of every test above for each row, named after the language, for example
// Tables/LanguageTablesTest.QuotedTextsAreExact/GERMAN. Googletest accepts letters, digits and
// underscores in such a name and wants each one once, so two rows for the same language would not
// work.
INSTANTIATE_TEST_SUITE_P(Tables, LanguageTablesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                           return std::string(InfoOf(info.param.language).name);
                         });

// The fixtures for single languages add nothing to GameFixture; they give the cases a suite name
// of their own. Texts and record forms that are particular to one table are checked in these
// suites, outside the parameterized tests.
class PortugueseTable : public GameFixture {};
class SpanishTable : public GameFixture {};

TEST_F(PortugueseTable, AboutAndStatLabelsAsGiven) {
  LanguageTables::Find(Language::PTBR)->load();
  EXPECT_TRUE(Strings::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF] \nVersão "));
  const SkillStatsStrings& cooldown = Strings::SKILL_RAVAGER_VICIOUS_SWING_STATS->at(0);
  EXPECT_EQ(cooldown.SkillStatName, "Recarga");
  EXPECT_EQ(cooldown.SkillStatValues->front(), "15s");
  EXPECT_EQ(cooldown.SkillStatValues->back(), "8s");
  // The Barbarian's fourth skill repeats the Ravager's possession text here, whereas the Spanish
  // table has a text of its own for it.
  EXPECT_EQ(Strings::SKILL_BARBARIAN_SKILL4, Strings::SKILL_RAVAGER_POSSESSION);
  EXPECT_EQ(Strings::HEROES_R77_DESCRIPTION, Strings::HEROES_BARBARIAN_DESCRIPTION);
  // Rows 0 to 3 of the older item array carry the Nexus Sword's attack row.
  EXPECT_EQ(TextStoreDump::ToJson()["items"][0]["stats"], TextStoreDump::ToJson()["items"][4]["stats"]);
}

TEST_F(SpanishTable, OwnBerserkAndSharedRepairText) {
  LanguageTables::Find(Language::SPANISH)->load();
  EXPECT_TRUE(Strings::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF] \nVersión "));
  EXPECT_EQ(Strings::SKILL_RAVAGER_VICIOUS_SWING_STATS->at(1).SkillStatName, "Daño");
  // Different texts, though the stat lines of the two skills must still have the same contents, as
  // the test for shared and separate arrays demands.
  EXPECT_NE(Strings::SKILL_BARBARIAN_SKILL4, Strings::SKILL_RAVAGER_POSSESSION);
  EXPECT_EQ(Strings::ITEM_GREATER_REPAIR_DESCRIPTION, Strings::ITEM_REPAIR_SPELL_DESCRIPTION);
  EXPECT_EQ(Strings::ADCOLONY_NOTREADY, Strings::ADCOLONY_NOTAVAILABLE);
  // The message for missing gold is made by joining two fields with nothing between them. The
  // blank between the sentences is the one BUY_MORE begins with, and the markup test demands it
  // too, since the Spanish row has no exemptions.
  EXPECT_EQ(Strings::GOLD_NOTENOUGH.str() + Strings::BUY_MORE.str(),
            "No tienes suficiente oro. ¿Quieres comprar más ahora?");
}

class RussianTable : public GameFixture {};

// The records are read by index or id and compared with literal texts, so a record bound to the
// wrong field shows up even where both texts are valid Russian. Some expected texts are in
// English, such as the names of maps 33 and 40. Translating them means changing these lines and,
// for map 40, the list of kept keys in the Russian row as well.
TEST_F(RussianTable, RecordsAndLabelsAsGiven) {
  // Set before the load, because ABOUT is read after a single load here and must contain the
  // revision.
  AboutInfo::SetGameRevisionSource([] { return std::string("\n\n\nRevision 5072 - 30/01/2017 \n\n\n"); });
  LanguageTables::Find(Language::RUSSIAN)->load();
  using S = Strings;
  EXPECT_TRUE(S::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF] \nВерсия "));
  // The revision text begins with three line breaks of its own, so it follows the closing colour
  // tag directly; one more break between the two would fail this check.
  EXPECT_NE(S::ABOUT.str().find("[FFA500]Спасибо за то, что играете![FFFFFF]\n\n\nRevision"), std::string::npos);
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(0).MapName, "Быстрый матч");
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(8).MapName, "7. Первые сражения 2");
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(34).MapName, "33. Boss: All Alone");
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(41).MapName, "40. Boss: No Time");
  EXPECT_EQ(S::SKILL_EFFECT_COOLDOWN, S::SKILL_RAVAGER_REGENERATION_NAME);
  EXPECT_EQ(S::SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_STATS->back().SkillStatName, "nВосстановление умения");
  EXPECT_EQ(S::HEROES_R77_DESCRIPTION, S::HEROES_BARBARIAN_DESCRIPTION);
  EXPECT_NE(S::SKILL_RAVAGER_VICIOUS_SWING.str().find("3\u04454"), std::string::npos) << "a Cyrillic ha";
  // Id 9 is looked up as a key of the item map, not as a position; with id 3 missing it is the
  // eighth entry.
  const ItemStrings& symbolOfLife = S::ITEM_DESCRIPTIONV2->at(9);
  EXPECT_EQ(symbolOfLife.ItemName, "Символ жизни");
  EXPECT_EQ(symbolOfLife.ItemHint, "Keep your team in the fight with some fast 50 HP!");
  // The last id shows another form a description can take: a labelled time with its value, then a
  // free sentence on the next line instead of a second labelled stat.
  EXPECT_EQ(S::ITEM_DESCRIPTIONV2->at(25).ItemDescription->at(0), "Время вызова: 5s\nТелепортирует героя на базу.");
  EXPECT_EQ(S::ARENA_NAMES->at(-1), "Руководство");
  EXPECT_EQ(S::ARENA_NAMES->at(7), "A\u0440\u0435\u043d\u0430 07");
}

class ChineseTable : public GameFixture {};

// This table places the stage version in two spots, right behind the s of the title line and at
// the end of the version line. While it is unknown both spots are empty, which leaves the title
// line ending in s and the version line in a dash and a blank; with 1.4 set, both lines end in
// 1.4.
TEST_F(ChineseTable, AboutCarriesTheStageVersionTwice) {
  Load(Language::CHINESE);
  const std::string version = AboutInfo::ApplicationVersion();
  EXPECT_TRUE(Strings::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF]  s\n版本号: " + version + " - \n"))
      << Strings::ABOUT;
  AboutInfo::SetStagesVersionSource([] { return std::string("1.4"); });
  Load(Language::CHINESE);
  EXPECT_TRUE(Strings::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF]  s1.4\n版本号: " + version + " - 1.4\n"))
      << Strings::ABOUT;
}

// The Chinese table writes the older array and the id-keyed records in two styles. The older ones
// have no blank behind the colon and use 秒 for seconds; the id-keyed ones use the line form with
// 45s that the composition test demands of every language.
TEST_F(ChineseTable, OlderItemRecordsWriteSecondsInChineseAndKeepTheSharedValues) {
  Load(Language::CHINESE);
  const ItemStrings& fineArmor = Strings::ITEM_DESCRIPTION->at(10);
  EXPECT_EQ(fineArmor.ItemDescription->at(0), "持续时间:45秒\n护甲:+2使用者");
  EXPECT_EQ(fineArmor.ItemStats->at(0).SkillStatValues->at(0), "45s");
  EXPECT_EQ(fineArmor.ItemStats->at(1).SkillStatValues->at(0), "2");
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(44).ItemHint, "击垮敌方所有的英雄、步兵和建筑物，伤害力为30");
  // The trailing blank belongs to the expected text. ITEM_SYMBOL_OF_LIFE_NAME in the quoted list
  // has the same words without it, so this record does not repeat that field to the letter.
  EXPECT_EQ(Strings::ITEM_DESCRIPTION->at(30).ItemName, "群体恢复药剂 ");
  // The item screens keep the shared line form and the item fields.
  EXPECT_EQ(Strings::ITEM_DESCRIPTIONV2->at(2).ItemDescription->at(0), "持续时间: 45s\n攻击力: +3 使用者");
  EXPECT_EQ(Strings::ITEM_DESCRIPTIONV2->at(9).ItemHint, "Keep your team in the fight with some fast 50 HP!");
  EXPECT_EQ(Strings::HEROES_SAND_QUEEN_DESCRIPTION, Strings::HEROES_SOULTAKER_DESCRIPTION);
  EXPECT_EQ(Strings::ARENA_NAMES->at(-1), "教程");
  EXPECT_EQ(Strings::ARENA_NAMES->at(3), "竞技场 03");
}

class JapaneseTable : public GameFixture {};

// Checks which fields the Japanese records take their texts from: maps from the map names,
// equipment from the item descriptions, and the first item from the permanent equipment label
// followed by two labelled values.
TEST_F(JapaneseTable, RecordsTakeTheItemTextsAndTheGivenNames) {
  Load(Language::JAPANESE);
  using S = Strings;
  EXPECT_TRUE(S::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF] \nVer "));
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(0).MapName, "quickmatch");
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(1).MapName, "説明書");
  EXPECT_EQ(S::ARENA_NAMES->at(-1), "チュートリアル");
  EXPECT_EQ(S::ARENA_NAMES->at(-2), "アリーナ 01");
  EXPECT_EQ(S::EQUIPMENT_DESCRIPTION->at(9).EquipmentName, "Armadura de Espinhos");
  // The equipment record shows the item's text, so a new wording for the item has to reach the
  // equipment record too.
  EXPECT_EQ(S::EQUIPMENT_DESCRIPTION->at(6).EquipmentDescription, S::ITEM_MANY_POINTED_CHARM_DESCRIPTION);
  EXPECT_EQ(S::EQUIPMENT_HEALING_DESCRIPTION, S::ITEM_HEALING_DESCRIPTION) << "every item hint is written";
  // The first line, 試合中の恒久的, is the table's STATS_PERMANENT_EQUIPMENT; the two lines behind it
  // carry +1 and +7, the same numbers the Korean case expects.
  EXPECT_EQ(S::ITEM_DESCRIPTION->at(0).ItemDescription->at(0), "試合中の恒久的\nアタック: +1\n動作: +7");
  // The general review message repeats the Android one here, which is why the first-load test
  // exempts Japanese from the rule that this text is empty.
  EXPECT_EQ(S::ETECETERA_ASK_REVIEW_MESSAGE, S::ETECETERA_ASK_REVIEW_MESSAGE_ANDROID);
}

// Every table writes every key, so whatever ran before, a load gives the same store.
class TablesInTurn : public GameFixture {};

// Russian is loaded three times: after a reset for the reference, in the middle of the chain and
// at the end. No reset runs after the first load, so a text or container entry left behind by
// English, Chinese or Japanese would make the final dump differ.
TEST_F(TablesInTurn, EnglishRussianChineseJapaneseThenRussianGiveOneRussianLoad) {
  const OrderedJson russian = FreshLoad(Language::RUSSIAN);
  for (const Language language : {Language::ENGLISH, Language::RUSSIAN, Language::CHINESE, Language::JAPANESE})
    Load(language);
  Load(Language::RUSSIAN);
  EXPECT_EQ(TextStoreDump::ToJson(), russian);
}

class KoreanTable : public GameFixture {};

// Writing to Strings is the job of load; making a table object must leave the store alone. The
// English store is dumped before and after, so a constructor that changed even one text would fail
// the test.
TEST_F(KoreanTable, ConstructingTheTableChangesNothing) {
  Load(Language::ENGLISH);
  const OrderedJson before = TextStoreDump::ToJson();
  // The object is built for the effect its construction might have and is not used again, hence
  // the attribute against the unused variable warning.
  [[maybe_unused]] const StringsKR table;
  EXPECT_EQ(TextStoreDump::ToJson(), before);
}

// The first item record has the form of the Japanese one with Korean words: the permanent
// equipment label, then two labelled lines with +1 and +7. The other checks read records by index
// or key and compare them with fields, with each other or with literal texts.
TEST_F(KoreanTable, ItemsAndEquipmentShareTheJapaneseShapes) {
  Load(Language::KOREAN);
  using S = Strings;
  EXPECT_TRUE(S::ABOUT.str().starts_with("[FFA500]Brightmarch[FFFFFF] \nVersion "));
  EXPECT_NE(S::ABOUT.str().find("[FFA500]기술지원 및 고객상담[FFFFFF]\nEmail: "), std::string::npos);
  EXPECT_EQ(S::ITEM_DESCRIPTION->at(0).ItemDescription->at(0), "경기 중 영구\n공격: +1\n이동속도: +7");
  EXPECT_EQ(S::ITEM_DESCRIPTION->at(13).ItemName, S::ITEM_DESCRIPTION->at(14).ItemName);
  EXPECT_EQ(S::EQUIPMENT_DESCRIPTION->at(11).EquipmentName, "힐링");
  EXPECT_EQ(S::EQUIPMENT_DESCRIPTION->at(9).EquipmentName, "Armadura de Espinhos");
  EXPECT_EQ(S::MAP_DESCRIPTIONS->at(0).MapName, S::MAP_QUICKMATCH_NAME) << "the quick match is named at a Korean start";
  EXPECT_EQ(S::ARENA_NAMES->at(-1), "지도 시간");
  EXPECT_EQ(S::ARENA_NAMES->at(1), "투기장 01");
}

}  // namespace
