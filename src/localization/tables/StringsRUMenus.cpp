/*
 * Assigns the Russian texts of the menus and of the screens around them: errors, chests, news
 * popups, cards, pause, results, notifications, achievements and sharing. The run starts at ERROR
 * and ends at GAMECENTER_ASK_LOGIN, the span TableSections gives to its menus slot; LoadPopupTexts
 * continues from there and also writes further MENU_ fields. Values come as whole texts, as
 * fragments with a space at the edge, or as patterns with {0}. Contact details are taken from
 * ContactInfo while the function runs, so they have to be available before the table is loaded.
 */
#include "localization/tables/StringsRU.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsRU::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "Что-то пошло не так.";
  // The trailing space makes room for a value joined at the end, while MENU_STAGE marks the place
  // with {0}. The two styles are not interchangeable: joined instead of formatted, a {0} would
  // appear on screen as it stands.
  MENU_LEVEL = "Уровень ";
  MENU_STAGE = "Фаза {0}";
  MENU_LEVELUP = "Ур.+";
  MENU_SELECT_CHARACTER = "выберите персонажа";
  MENU_SELECT_ITEM = "выберите предмет";
  MENU_SELECT_ITEM_SHORT = "выбрать";
  MENU_SELECT_MAP = "выберите карту";
  MENU_UNLOCK = "открыть";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "закрыто";
  MENU_COMING_SOON = "скоро";
  MENU_BUY = "купить";
  MENU_UPGRADE = "улучшить";
  MENU_SELECTED = "выбрано";
  MENU_BUY_NOW = "купить сейчас";
  MENU_SUBMISSIONS = "Доп. задания";
  // The text tells the player that the game restarts after the choice, so it has to change if the
  // language switch ever works without a restart.
  MENU_CHANGE_LANGUAGE = "Выберите язык и нажмите Ок. \n(Игра будет перезапущена)";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "ПОЗДРАВЛЯЕМ!\nГЕРОЙ ОТКРЫТ";
  MENU_SKIN_UNLOCKED = "ПОЗДРАВЛЯЕМ!\nСКИН ОТКРЫТ";
  MENU_MORE_GAMES = "ДРУГИЕ ИГРЫ";
  MENU_SIGN_IN = "Войти";
  MENU_SIGN_OUT = "Выйти";
  MENU_ACHIEVEMENTS = "Достижения";
  MENU_LEADERBOARDS = "Рейтинги";
  MENU_DOWNLOAD_IT = "Скачайте сейчас!";
  MENU_CAMPAIGN = "Кампания";
  MENU_QUICKMATCH = "Быстрый матч";
  MENU_OPTIONS = "Настройки";
  MENU_WEBSITE = "Сайт";
  MENU_QUIT = "Выход";
  MENU_QUITCONFIRM = "Вы хотите выйти из игры?";
  MENU_QUITPLAY = "Вы хотите выйти из аккаунта?";
  MENU_ABOUT = "Об игре";
  MENU_BACK = "Назад";
  MENU_LANGUAGE = "Язык";
  MENU_SOUND = "Звук";
  MENU_MUSIC = "Музыка";
  MENU_NOTIFICATION = "Уведомления";
  // Same words as MENU_ABOUT but a separate field, so rewording one leaves the other as it was.
  // MENU_RESUME and MENU_BACK are another such pair.
  MENU_ABOUT_THIS_GAME = "Об игре";
  MENU_PLAY_NOW = "Играть";
  MENU_NEXT_AUTO = "Далее";
  MENU_FEATURED = "РЕКОМЕНДУЕМ";
  MENU_GET_MORE = "Маг.\n# @";
  MENU_GET_MORE_PREMIUM = "Маг\n#";
  MENU_RESUME = "Назад";
  MENU_MENU = "Меню";

  // Chests.
  MENU_FREE_CRYSTALS = "Бесплатные кристаллы";
  MENU_FREE_CHEST = "Бесплатный сундук";
  MENU_TAP_TO_OPEN = "Нажмите, чтобы открыть";
  MENU_OPEN = "Открыть";
  MENU_OPEN_EXCLAMATION = "Открыть!";
  MENU_OPEN_NOW = "Открыть сейчас!";

  // Networked-play menu.
  MENU_MULTIPLAYER = "Мультиплеер";
  MENU_MULTIPLAYER_SINGLE_MATCH = "Один матч";
  MENU_MULTIPLAYER_LOST_CONNECTION = "Lost connection with server.";

  // News popups.
  MENU_NEW01 = "[00ff00]НОВИНКА[-]! Теперь нужно выбирать и вести в бой только одного героя. Остальные герои вашей команды выбираются случайно, и ими управляет компьютер.";
  // The bracketed hex value starts a text colour and [-] ends it, so the heading alone is tinted.
  // Both marks have to survive a translation, and the text between them can change freely.
  MENU_UPDATE_2_3 = "[ffaf00]Праздничное обновление![-]\n\n- Новые Hero и скины.\n- Рождественское событие: особые герои на ограниченное время.\n- Free Hero каждый день.\n- Pillbug стал сильнее.\n- Новый Skin для Sunbird.\n- Ежедневные награды: заходите каждый день за новой наградой.\n- Изменения баланса и исправления ошибок.";
  MENU_UPDATE_3_TITLE = "Обновление 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "Добро пожаловать!";
  // The colour mark stands at the very end of the literal so that the address joined after it is
  // the tinted part. Words added behind the address would take the colour too, unless a [-] comes
  // first.
  MENU_UPDATE_3_ENJOY = Join({"Наслаждайтесь новой версией! Присылайте нам свои предложения и отзывы по электронной почте: [E28E18]",
                              ContactInfo::values().supportEmail});
  MENU_UPDATE_3_NEWS_TITLE = "Новое в версии 3.0:";
  // One label holds the whole list: a blank line and a dash separate the entries, so an entry is
  // added or removed inside this string.
  MENU_UPDATE_3_NEWS = "- Сундуки: получайте из сундуков героев, скины, золото, кристаллы и бонусы.\n\n- Теперь у матчей есть ограничение по времени. Каждый уничтоженный герой и каждая башня приносят очки.\n\n- За каждую победу вы получаете сундук и трофеи.\n\n- Трофеи нужны, чтобы открывать новые Arenas";
  MENU_UPDATE_3_BADGE = "Побеждайте, набрав больше очков значков за отведённое время.";
  MENU_UPDATE_3_CHEST = "В сундуках есть карты героев, золото, кристаллы и бонусы.";
  MENU_UPDATE_3_HEROES = "Открывайте и улучшайте героев с помощью карт и золота.";
  // Repeats MENU_UPDATE_3_WELCOME_BACK for the reward popup; the two titles are changed
  // separately.
  MENU_UPDATE_3_REWARD_TITLE = "Добро пожаловать!";
  MENU_UPDATE_3_REWARD_TEXT = "Спасибо, что вернулись!\nВот особые награды к обновлению 3.0:";
  MENU_CHRISTIMAS_SPECIAL = "РОЖДЕСТВЕНСКОЕ СОБЫТИЕ!";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "Пропустить {0} минут";
  // The player sees the number in place of {0}: 30 gives "Вы пропустили 30 минут!". The noun after
  // it is fixed and does not follow the number.
  MENU_MINUTES_SKIPPED = "Вы пропустили {0} минут!";
  MENU_ANOTHER_UNLOCK = "Другой сундук ещё открывается";
  MENU_UPGRADE_AVAILABLE = "Доступно улучшение!";
  MENU_VIDEOS_AVAILABLE = "Доступны видео";
  MENU_CARDS = "карты";
  MENU_GET_CARDS = "Получить карты";
  MENU_NEW_CARDS = "новые карты";
  MENU_CARD = "карта";
  MENU_FREE_CARDS = "Бесплатные карты";
  MENU_CARD_INFO = "Информация о карте(i)";
  MENU_ARENAS = "Арены";
  MENU_POWERUPS = "Power-ups";
  MENU_HOW_TO_WIN = "Как победить";
  MENU_OR = "Или";
  MENU_DESTROY_ENEMY_SOURCE = "Уничтожьте вражеский Источник";
  MENU_HIGHER_SCORE = "Наберите больше очков к концу времени";
  // The plus sign belongs to the text, so the value is passed bare: 5 gives "+5 карт для
  // открытия", while "+5" would show two signs.
  MENU_CARDS_TO_UNLOCK = "+{0} карт для открытия";
  MENU_CARDS_TO_UPGRADE = "+{0} для улучшения";
  MENU_MATCHES_LEFT = "матчей осталось";
  // The percent sign is already here, so 20 gives "20% скидка!".
  MENU_OFF = "{0}% скидка!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]Другой сундук ещё открывается.\nПодождите или начните открывать этот, посмотрев видео.";
  MENU_SKIN_BUFFS = "Скины навсегда улучшают характеристики вашего героя.";
  // The 30 minutes are plain text without a placeholder, so a change to the time a video skips has
  // to be repeated here.
  MENU_UNLOCKALL_VIDEO = "- Начать открывать все ожидающие сундуки\n- Пропустить 30 мин. на всех сундуках";
  MENU_RENT = "Аренда";
  MENU_RENTED = "Арендовано";
  MENU_RENT_TOOLTIP = "Арендуйте скины на один матч за кристаллы или просмотр видео.";
  TRIAL_HERO_NOT_OWNED = "У вас ещё нет этого героя";
  // The question offers two choices, and the two fields below name them: touch control and the
  // virtual joystick.
  MENU_JOYSTICK_POPUP = "Теперь доступно управление виртуальным джойстиком!\nХотите сменить схему управления или оставить сенсорное управление?";
  MENU_JOYSTICK_POPUP_TOUCH = "Сенсор";
  MENU_JOYSTICK_POPUP_JOYSTICK = "Виртуальный джойстик";
  MENU_ENEMIES = "Враги";
  // The form "минуты" goes with 2, 3 and 4, as in "Ограничение на 3 минуты"; a limit of 5 would
  // need "минут".
  MENU_MINUTES_LIMIT = "Ограничение на {0} минуты";
  MENU_SPECIAL_OFFER = "Доступно особое предложение!";
  MENU_NEW_CARDS_AVAILABLE = "Доступны новые карты!";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "В магазине появились новые карты!";
  MENU_DAY_NUMBER = "День {0}";
  MENU_DAYS = "дней";

  // HUD.
  HUD_LV = "Ур. ";
  HUD_AUTO = "АВТО";

  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "Неповрежденный Источник";
  // These are the short forms of the sub-missions. LoadMatchTexts writes the long
  // LOADING_SUBMISSION_ forms, which add the condition to meet, so a changed sub-mission has to be
  // edited in both functions.
  STAGES_SUBMISSION_INVENCIBILITY = "Непобедимость";
  STAGES_SUBMISSION_DOMINANCE = "Господство";
  STAGES_SUBMISSION_KEEPTOWERS = "Не потерять ни одной башни";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "Одна неповрежденная башня";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "Неповрежденные башни";
  // Split around the number like the loading-screen pair, but with other words: 5 gives "Убить
  // Босса: 5 раз".
  STAGES_SUBMISSION_KILLHERO1 = "Убить Босса: ";
  STAGES_SUBMISSION_KILLHERO2 = " раз";
  // Unlike LOADING_SUBMISSION_KILLINGSPREE1 and its second half, this one has no closing part: the
  // number ends the line, as in "Череда убийств: 10".
  STAGES_SUBMISSION_KILLINGSPREE = "Череда убийств: ";

  // Pause.
  PAUSE_YOUR_MISSION = "ваше задание";
  PAUSE_HINT = "подсказка";
  PAUSE_STATS = "статистика";
  PAUSE_TUTORIAL_HINT = "Научитесь играть с помощью обучения.";
  // From here to the end of the pause block the labels are English in this table.
  PAUSE_CHARACTERS = "characters";
  PAUSE_CURRENT_LEVEL = "Current\nLevel";
  PAUSE_NEXT_LEVEL = "Next\nLevel";
  PAUSE_USE_SKILL_POINT = "USE SKILL POINT";

  // Post-match.
  POSTMATCH_REWARDS = "Ваши награды";
  POSTMATCH_REWARD = "Награды";
  POSTMATCH_ALL_QUESTS = "Бонус за все задания";
  POSTMATCH_EXPERIENCE_EARNED = "Полученный опыт";
  POSTMATCH_MINION_KILLS = "Убито миньонов";
  POSTMATCH_HERO_KILLS = "Убито героев";
  POSTMATCH_DEATHS = "Смерти";
  POSTMATCH_STRUCTURES_DESTROYED = "Строения";
  POSTMATCH_XP_EARNED = "Получено EХР";
  POSTMATCH_XP = "EXP";
  POSTMATCH_PLAYED_MATCH = "Сыгранный матч";
  POSTMATCH_VICTORY = "Победа!";
  POSTMATCH_DEFEAT = "Поражение!";
  // The same words as PM_VICTORY_BONUS, which LoadMatchTexts writes; a new wording has to be
  // entered in both places to stay uniform.
  POSTMATCH_VICTORYBONUS = "Бонус за победу";
  POSTMATCH_MOST_HERO_KILLS = "Больше всех убийств героев";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "Больше всех строений";
  POSTMATCH_FEWER_DEATHS = "Меньше всех смертей";
  POSTMATCH_TOTAL = "ИТОГО";
  POSTMATCH_MATCH_DURATION = "Длительность матча";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "Ваш бесплатный сундук готов!";
  NOTIFICATION_CHEST_READY = "Ваш сундук за победу готов!";
  NOTIFICATION_CHEST_REMINDER = "Забыли начать открывать сундук? Напоминаем!";
  NOTIFICATION_BADGE_REMINDER = "Откройте свой сундук значков!";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "Нравится QZ?\nПожалуйста, оцените игру!";
  ETECETERA_ASK_REVIEW_MESSAGE = "";
  // In the Android pair the title just asks the question and the message carries the request to
  // rate the game. ETCETERA_ASK_REVIEW_TITLE holds question and request together, so the two
  // titles cannot be swapped.
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "Нравится Brightmarch?";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = " Если вам нравится Brightmarch, найдите минутку, чтобы оценить игру.\nСпасибо за вашу поддержку!";

  // Achievements.
  ACHIEVEMENT = "Достижение: ";
  // The names carry no prefix of their own. ACHIEVEMENT ends in a colon and a space, so joining
  // the two gives "Достижение: Блицкриг".
  ACHIEVEMENT_BLITZKRIEG = "Блицкриг";
  ACHIEVEMENT_TUTORIAL = "Ученик";
  // The number in the field name stands for the same map here and in the BOSSMAP_ALL_ group: 1 is
  // "Коррида" in both, 8 is "Графиня" in both. A renamed map therefore changes two lines, and the
  // order within the groups must stay equal.
  ACHIEVEMENT_BOSSMAP_1 = "Победитель: Коррида";
  ACHIEVEMENT_BOSSMAP_2 = "Победитель: Натиск";
  ACHIEVEMENT_BOSSMAP_3 = "Победитель: Переворот";
  ACHIEVEMENT_BOSSMAP_4 = "Победитель: Охотница";
  ACHIEVEMENT_BOSSMAP_5 = "Победитель: Красная пыль";
  ACHIEVEMENT_BOSSMAP_6 = "Победитель: Без защиты";
  ACHIEVEMENT_BOSSMAP_7 = "Победитель: Вызов Императора";
  ACHIEVEMENT_BOSSMAP_8 = "Победитель: Графиня";
  ACHIEVEMENT_BOSSMAP_ALL_1 = "Мастер: Коррида";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "Мастер: Натиск";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "Мастер: Переворот";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "Мастер: Охотница";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "Мастер: Красная пыль";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "Мастер: Без защиты";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "Мастер: Вызов Императора";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "Мастер: Графиня";
  // The suffix orders the steps, and the titles climb with it from legionary to general, so
  // swapping two of them would break the progression.
  ACHIEVEMENT_MINIONS_1 = "Легионер";
  ACHIEVEMENT_MINIONS_2 = "Центурион";
  ACHIEVEMENT_MINIONS_3 = "Легат";
  ACHIEVEMENT_MINIONS_4 = "Генерал";
  ACHIEVEMENT_HEROES_1 = "Первая кровь";
  ACHIEVEMENT_HEROES_2 = "Совершенство";
  ACHIEVEMENT_HEROES_3 = "Смерть,  Zadazoreze и Все";
  ACHIEVEMENT_HEROES_4 = "300";
  ACHIEVEMENT_TOWERS_1 = "Луддит";
  ACHIEVEMENT_TOWERS_2 = "Сносчик";
  ACHIEVEMENT_TOWERS_3 = "Разоритель";
  ACHIEVEMENT_TOWERS_4 = "Разрушитель";
  ACHIEVEMENT_GOLD_1 = "Богач";
  ACHIEVEMENT_GOLD_2 = "Миллионер";
  ACHIEVEMENT_INVINCIBILITY = "Не тронь меня";
  ACHIEVEMENT_DOMINANCE = "Искусство войны";
  ACHIEVEMENT_UNLOCK_SUNBIRD = "Первородное пламя";
  ACHIEVEMENT_UNLOCK_REDSTORM = "Королева варваров";
  ACHIEVEMENT_UNLOCK_PILLBUG = "Мастер-инженер";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "Великий полководец";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "Порочная графиня";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "Набор целителя";
  ITEMPACKAGE_ATTACKERS_PACK = "Набор нападающего";
  ITEMPACKAGE_LEADER_REGALIA = "Регалии лидера";

  // Sharing and sign-in.
  const Text invitation =
      Join({"Мне нравится игра Brightmarch! Попробуйте ее, она бесплатна!\n\nДоступна на iOS и Android: ",
            ContactInfo::values().website});
  MAIL_SUBJECT = "Проверьте QZ на вашем телефоне";
  // Mail and Facebook get the same invitation, built once above, so a new wording reaches both.
  // The website is joined last, right after the space that ends the literal.
  MAIL_MESSAGE = invitation;
  FACEBOOK_MESSAGE = invitation;
  // Kept in English in this table, unlike the Game Center question below it.
  MAIL_NOT_REGISTERED = "You don't have any email account set up.";
  GAMECENTER_ASK_LOGIN = "Войдите в GameCenter, чтобы видеть свои достижения и таблицы лидеров или играть в мультиплеер. Хотите войти сейчас?";
}
