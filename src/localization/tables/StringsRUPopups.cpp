/*
 * Assigns the remaining Russian texts: popups, the in-match store, networked play, the
 * device-clock warning, events, the arena ladder and synergies. It follows on from LoadMenuTexts
 * and fills the span of the popups slot in TableSections, so some MENU_ fields are found here and
 * not in the menus file. Besides plain texts there are patterns with numbered placeholders and two
 * values composed with the help of ContactInfo.
 */
#include "localization/tables/StringsRU.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsRU::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "Бесплатно @";
  POPUP_OK = "Ок";
  POPUP_CANCEL = "Отмена";
  POPUP_SEND = "Send";
  POPUP_BUY = "Купить";
  POPUP_DOUBLEREWARD = "Двойная награда";
  POPUP_DOUBLEREWARDS = "Удвойте\nнаграду {0}!";
  POPUP_DOUBLEGOLDREWARDS = "Двойная\nзолотая награда {0}!\uFEFF";
  POPUP_DOUBLEREWARDSCONFIRMATION = "Хотите посмотреть видео, чтобы удвоить награду?";
  POPUP_EXTRAREWARDCONFIRMATION = "Посмотреть короткое видео и получить дополнительные награды?";
  // {0} takes what the video gives, so the inserted text has to read well after "получить", and in
  // POPUP_RECEIVED after "Вы получили".
  POPUP_FREECHESTVIDEOCONFIRMATION = "Хотите посмотреть видео, чтобы получить {0}?";
  POPUP_RECEIVED = "Вы получили {0}!";
  POPUP_MAPS_AMOUNT = "{0} прохождений карт";
  POPUP_CRYSTALS_AMOUNT = "{0} кристаллов для покупки героев";
  POPUP_CHEST_SLOTS_FULL_TITLE = "Все ячейки сундуков заняты!";
  // The text belongs to the title above it and ends in a question: the player may still start the
  // match, knowing that no new chest can be stored.
  POPUP_CHEST_SLOTS_FULL_TEXT = "Вы не можете получить новые сундуки.\nВсё равно начать матч?";
  POPUP_CHEST_SLOTS = "Ячейка сундука";
  POPUP_CHEST_NEWCHEST = "Новый сундук";
  POPUP_FREEITEMRECEIVED = "Получен бесплатный предмет!";
  POPUP_LEVELUPFASTER = "Повышайте уровень быстрее";
  POPUP_ADSFORCARDS = "Посмотреть короткое видео и получить дополнительные карты?";
  // The DESC text is the longer explanation to the question in POPUP_ADSFORCARDS; the
  // POPUP_ADSFORITEMS fields form the same kind of pair.
  POPUP_ADSFORCARDSDESC = "Посмотрите короткое видео, чтобы получить больше карт героев и быстрее повышать их уровень!";
  POPUP_BOOSTHERO = "Усильте своего героя!";
  POPUP_ADSFORITEMS = "Посмотреть короткое видео и получить бесплатные бонусы?";
  POPUP_ADSFORITEMSDESC = "Посмотрите короткое видео, чтобы получить бесплатные бонусы для следующих матчей!";
  POPUP_DAILYREWARDS = "Ежедневные награды";
  POPUP_DAILYREWARDSDESC = "Заходите каждый день за новой наградой!";
  POPUP_CLAIM = "Забрать";
  POPUP_HELPINDONESIA_TITLE = "Поможем Индонезии!";
  // The order of the pieces matters because the markup runs across them. The first literal ends by
  // opening a colour for the charity's name, the "[-]: " piece closes it, and the marks after that
  // colour and underline the website. {0} is the upper limit of the donation, whereas the 60%
  // share is fixed in the wording.
  POPUP_HELPINDONESIA_DESC = Join(
      {"Смертоносные землетрясения на индонезийском острове [F07800]Ломбок[-] в прошлом месяце оставили без крова [F07800]более 350 000 человек[-].\n\n"
       "Brightmarch передаст 60% чистого дохода до {0}. [F07800]Давайте поможем вместе![-]\n\n"
       "Пожертвования получит [F07800]",
       ContactInfo::values().charityName, "[-]: [CCFFFF][u]", ContactInfo::values().charityWebsite});
  // Here {0} is the time of publication, not the sum that {0} means in the text above.
  POPUP_HELPINDONESIA_SUB = "Поступления пожертвований будут опубликованы на сайте Brightmarch в {0}.";

  // In-match store.
  INGAME_STORE = "Маг.";

  // Networked-play texts: the lobby is kept in English from the free-match count to the clock warning.
  MULTIPLAYER_INVITE = "Пригласить";
  MULTIPLAYER_BLUE_TEAM = "Синяя команда";
  MULTIPLAYER_RED_TEAM = "Красная команда";
  MULTIPLAYER_PLAYER_LIST = "Игроки";
  MULTIPLAYER_HEROES_LIST = "Герои";
  MULTIPLAYER_SKIN_LIST = "Скины";
  MULTIPLAYER_READY = "Готов";
  MULTIPLAYER_SELECT_SKIN = "Выберите скин";
  MULTIPLAYER_HOLD_FOR_INFO = "Удерживайте значок, чтобы узнать больше.";
  MULTIPLAYER_NEXT_LEVEL = "Следующий уровень";
  MULTIPLAYER_WATCH_VIDEO = "Видео умений";
  // Ends in a space so that the remaining time can follow on the second line.
  MULTIPLAYER_SEARCH_MATCH = "Поиск матчей.\nОсталось времени: ";
  MULTIPLAYER_TAP_CHOOSE = "НАЖМИТЕ ЧТОБЫ ВЫБРАТЬ\n ";
  MULTIPLAYER_PLAYERNAME_WAITING = "Ожидание...";
  MULTIPLAYER_MSG_CONNECTING = "Подключение...";
  MULTIPLAYER_MSG_CANT_CONNECT = "Не удаётся подключиться к серверу.\nПроверьте подключение к Интернету.";
  MULTIPLAYER_POST_MATCH_NEXT = "Далее";
  MULTIPLAYER_TIME_REMAINING = "Осталось времени";
  // States a rule of play in words, the last minute and the doubled damage, so it has to follow
  // any change to either.
  MULTIPLAYER_TIME_BUFF = "Последняя минута!\nВсе войска наносят двойной урон!";
  MULTIPLAYER_EXTRA_TIME = "Дополнительное время!";
  MULTIPLAYER_GAME_STARTING = "Игра начинается";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "Free matches available: ";
  // The second line sends the player to the icon, the same gesture that MULTIPLAYER_HOLD_FOR_INFO
  // explains in Russian.
  MULTIPLAYER_HERO_NOT_AVAILABLE = "Hero unavailable.\nHold the icon for more info.";
  MULTIPLAYER_PAUSED = "waiting for\nmore players";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "You are not logged in the gamecenter application.\nWould you like to use a generic name instead?";
  MULTIPLAYER_MAX = "MAX";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "Waiting for other players...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "You don't own the hero for this skin.\nWould you like to buy the hero?";
  MULTIPLAYER_ALTAR_TIP = "Return to your Altar to buy items";
  MULTIPLAYER_NICKNAME = "Display name";
  MULTIPLAYER_NICKNAME_INFO = "Maximum of 10 characters.";
  // The limit of 10 is spelled out here and in MULTIPLAYER_NICKNAME_INFO; if it changes, both
  // texts need the new number.
  MULTIPLAYER_NICKNAME_INVALID = "Your nickname was reduced to the limit of 10 characters, click on it to edit.";
  MULTIPLAYER_CONNECT = "Connect";
  MULTIPLAYER_BETA_MESSAGE = ContactInfo::WithForum("Multiplayer is in beta! Tell us what you think on our feedback forum");

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "Warning";
  // The quoted names refer to settings of the Android system. The message closes with a question,
  // which the YES and NO labels below answer.
  ANDROID_DATE_TIME_WARN_MESSAGE = "The 'Automatic Date & Time' and 'Automatic Time Zone' options, when enabled, may cause performance loss and some applications to freeze.\n\nWould you like to change these settings now?";
  ANDROID_DATE_TIME_WARN_YES = "YES";
  ANDROID_DATE_TIME_WARN_NO = "NO";

  // New heroes, chest store and events.
  HERO_NEW = "Новинка!";
  MENU_MORE_INFO = "more info";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]Развивайте свою команду![-]";
  MENU_DISCOUNT = "скидка";
  // Takes three values, a range of cards and a number of heroes: 10, 20 and 3 give "Получите 10-20
  // карт для 3 героев:".
  MENU_GOLDEN_CHEST_CONTENT = "Получите {0}-{1} карт для {2} героев:";
  MENU_DROP_RATE_INFO = "Шансы выпадения";
  MENU_UPGRADE_HEROES = "Улучшайте своих героев!";
  MENU_GO = "Вперёд!";
  MENU_EVENT = "Событие!";
  // The plural heading for events in general; MENU_EVENT is the exclamation for a single one.
  MENU_EVENT_MAIN = "События";
  MENU_EVENT_BATTLE = "В бой!";

  // Arena ladder.
  MENU_ARENA = "Aрена";
  MENU_ARENA_PVP = "Aрена PvP";
  MENU_ATTACK = "Атаковать";
  MENU_RANK_UPDATE = "Обновление рейтинга";
  MENU_RANKING = "Рейтинг";
  MENU_MYRANKING = "Мой рейтинг";
  MENU_ARENAPVP_BATTLESAVAILABLE = "Доступно боёв";
  MENU_RECHARGE_ARENA_BATTLES = "Пополнить бои на арене?";
  MENU_RECHARGE_AMOUNT = "Покупок сегодня доступно:";
  MENU_CHANGE_TEAM = "Сменить\nкоманду";
  MENU_RULES = "Правила";
  MENU_TEAM = "Команда";
  // Rule 1 describes ArenaPVPManager::OnMatchFinish, where a win over a better-placed opponent
  // hands over that opponent's rank. {0} in rule 2 is the time of day at which rewards are given.
  PVP_RULES = "1. Победив соперника, вы занимаете его место в рейтинге.\n\n2. Каждый день в {0} вы получаете награду в соответствии с вашим текущим местом в рейтинге. Чтобы получить награду, нужно провести в этот день хотя бы 1 бой на Арене.";
  PVP_RULES_REWARDS_DESCRITPION = "Держитесь высоко в рейтинге, чтобы получать больше наград:";
  PVP_REDRAW = "Сменить\nсоперников";

  // Synergies.
  SYNERGY_EFFECTIVE = "Эффективно";
  SYNERGY_NEUTRAL = "Нейтрально";
  SYNERGY_INEFFECTIVE = "Неэффективно";
  SYNERGIES = "Синергии";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "Ежедневные предложения героев";
  // Promises that the first buff is free, so the wording depends on that offer staying in place.
  ADS_TO_BUFF_TUTORIAL = "Усиливайте своих героев во время матча с помощью видео за награду. Первое усиление бесплатно!";
}
