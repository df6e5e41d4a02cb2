/*
 * Writes the Russian texts for the menu, store requests, feedback, rewarded videos, tutorial and
 * unlock conditions into shared static fields. Each line assigns a plain literal and reads no
 * other field, so the order is free and a second run gives the same result. Several texts are
 * fragments, with a space at one end or a numbered placeholder, and are complete only once other
 * text is added. Others quote skill names or game rules that are defined elsewhere.
 */
#include "localization/tables/StringsRU.h"

void StringsRU::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "Вы хотите вернуться в меню?";
  // The two currency labels stay in English, while sentences further down say золото and кристаллы
  // in inflected forms. Renaming a currency means changing both, for example here and in
  // CRYSTALS_NOTENOUGH.
  GOLD = "Gold";
  CRYSTALS = "Crystals";
  FREE_HERO = "Бесплатные герои сегодня";
  FREE_NEXT_HERO = "Бесплатно завтра";
  // The asterisk marks a footnote. This one says that a free hero loses its progress between
  // matches, and FREE_HERO_UNLOCKWARN says that unlocking the hero keeps it, so the two have to go
  // on agreeing.
  FREE_HERO_WARN = "*Бесплатные герои НЕ сохраняют прогресс между матчами.";
  TRIAL_TRY = "ПРОБА ";
  FREE_HERO_UNLOCKWARN = "*Откройте этого героя, чтобы сохранить его прогресс.";
  IAP_WAITING = "Подождите...\n Ваш запрос обрабатывается.";
  IAP_FAIL = "Не удалось выполнить ваш запрос в магазине.\n Проверьте подключение к Интернету и повторите попытку позже.";
  IAP_SUCCESS = "Ваша покупка успешно совершена";
  IAP_PURCHASED = "купленный";
  IAP_CONVERSIONERROR = "Недостаточно кристаллов для превращения  их в золото.";
  IAP_DISCOUNT = "ОТКЛ";
  IAP_FREE = "Беспл.";

  // Feedback: kept in English.
  FEEDBACK_TITLE = "Feedback";
  // {0} is a placeholder for the name of the game and must survive translation. With "Brightmarch"
  // filled in, the question reads "What would make Brightmarch a 5-Star game?"
  FEEDBACK_DESC = "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? ";
  FEEDBACK_SUCCESS = "We will keep working hard to improve the game.";
  // The placeholders are told apart by number and not by position: {0} is what gets rated, {1}
  // where. A translation may swap their places but not their numbers.
  FEEDBACK_SUCCESS_REVIEW = "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  FEEDBACK_SUGESTION = "Insert your suggestions…";
  FEEDBACK_RATE = "Rate the game:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "Хотите посмотреть видео и получить бесплатные кристаллы?";
  // Same sentence as ADCOLONY_NOTAVAILABLE but for the final mark, so a rewording has to be made
  // in both fields.
  ADCOLONY_NOTREADY = "Извините, эта услуга недоступна в данный момент. Попробуйте позже!";
  ADCOLONY_NOTAVAILABLE = "Извините, эта услуга недоступна в данный момент. Попробуйте позже.";
  ADCOLONY_RECEIVED = "вы получили кристаллы за просмотр видео";
  ADCOLONY_PLAYVIDEO = "смотреть видео";
  TAPJOY_SHOWOFFERWALL = "показать задания";
  TAPJOY_RECEIVEDPOINTS = "Кристаллы были получены с предыдущего действия";
  // Crystals for an offer can arrive late, which is why this text points to the next launch and
  // does not read as a refusal. TAPJOY_RECEIVEDPOINTS is its counterpart for crystals that come
  // from an earlier action.
  TAPJOY_NOTRECEIVED = "возможно, вы получите свои кристаллы при следующем запуске игры.";

  // Tutorial lessons.
  TUTO_WELCOME = "Добро пожаловать в игру [#00FF00]Brightmarch[#FFFFFF]!";
  TUTO_LESSON_SOURCE = "Brightmarch: вы [#00FF00]управляете Героями[#FFFFFF], которые ведут команду. Вы должны [#00FF00]защищать свой Источник[#FFFFFF]  - это большое здание - и стараться [#00FF00]уничтожить вражеский.";
  TUTO_LESSON_OBJECTIVE = "Вы [#00FF00]побеждаете[#FFFFFF], защищая свои башни, атакуя вражеские и в конце концов [#00FF00]пробиваясь к их Источнику[#FFFFFF].";
  // Highlights in the lessons end with [#FFFFFF], which sets white explicitly; the interface texts
  // that write [00FF00] without the hash end with [-] instead. Keep the opening and ending forms
  // paired as they are within a text.
  TUTO_LESSON_WALK = "[#00FF00]Нажмите и проведите[#FFFFFF], чтобы переместить своего Героя.";
  // Joystick wording of TUTO_LESSON_WALK. Walking and attacking each have a touch text and a
  // joystick text, so a change to one of these lessons has to reach both.
  TUTO_LESSON_WALK_JOYSTICK = "Используйте [#00FF00]джойстик[#FFFFFF], чтобы перемещать героя.";
  TUTO_LESSON_WALK_COMPLETED = "Вот так!";
  // The wording counts on exactly two enemies, and so does TUTO_LESSON_CASTSKILL with "обоих".
  // With another number of targets both texts would be wrong.
  TUTO_LESSON_ATTACK = "[#00FF00]Нажмите[#FFFFFF] на любого врага, [#00FF00]чтобы атаковать[#FFFFFF] его. Попробуйте на этих двоих.";
  TUTO_LESSON_ATTACK_JOYSTICK = "Нажмите [#00FF00]кнопку атаки[#FFFFFF], чтобы атаковать [#00FF00]ближайшего врага или башню[#FFFFFF] с наименьшим запасом HP.";
  TUTO_LESSON_ATTACK_COMPLETED = "Ваш персонаж [#00FF00]получил новый уровень[#FFFFFF] и [#00FF00]стал сильнее[#FFFFFF]. Побеждая врагов, вы [#00FF00]получаете опыт[#FFFFFF].";
  TUTO_LESSON_SELECTSKILL = "Ваш персонаж [#00FF00]получил новый уровень[#FFFFFF]. Улучшите своё умение.";
  TUTO_LESSON_CASTSKILL = "[#00FF00]Нажмите на умение и проведите по земле[#FFFFFF], чтобы выбрать цель. Постарайтесь попасть в обоих.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "Отлично! Помните, что вы можете [#00FF00]проводить[#FFFFFF], а не просто нажимать, чтобы точно [#00FF00]выбирать цели[#FFFFFF] большинства умений. [#00FF00]Некоторым умениям[#FFFFFF] цель не нужна, и они [#00FF00]срабатывают сразу[#FFFFFF].";
  TUTO_LESSON_CASTSKILL_AUX = "Попробуем новое умение! [#00FF00]Нажмите на умение и проведите по земле[#FFFFFF], чтобы выбрать цель. Постарайтесь попасть во врагов.";
  TUTO_LESSON_COOLDOWN = "После [#00FF00]применения умения[#FFFFFF] нужно [#00FF00]дождаться его восстановления[#FFFFFF], прежде чем использовать его снова. [#00FF00]Другие умения[#FFFFFF] можно [#00FF00]использовать как обычно[#FFFFFF], пока одно восстанавливается.";
  // The legend paints each kind of skill in the color it names: red for attack, blue for defense,
  // green for support. If the icons change color, both the tag and the word need changing.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]Значки умений различаются по цвету[#FFFFFF]. [#FF0000]Атакующие[#FFFFFF] умения красные, [#1e90FF]защитные[#FFFFFF] умения синие, [#00FF00]вспомогательные или универсальные[#FFFFFF] умения зелёные.";
  // Прыжок is typed out here and not taken from SKILL_RAVAGER_LEAP_NAME, so renaming that skill
  // means editing this lesson too.
  TUTO_LESSON_CASTSKILL_FAILED = "Используйте [#00FF00]Прыжок[#FFFFFF], чтобы убить противников.";
  TUTO_LESSON_ALTAR = "Ваш герой [#00FF00]ранен[#FFFFFF]. Вы можете [#00FF00]вернуться к Алтарю[#FFFFFF], с которого начинали, чтобы восстановиться. [#00FF00]Нажмите [#FFFFFF]и [#00FF00]удерживайте [#FFFFFF]значок [#00FF00]своего персонажа[#FFFFFF], чтобы [#00FF00]вернуться к Алтарю[#FFFFFF].";
  TUTO_LESSON_BASE = "Место, где вы находитесь, называется [#00FF00]вашей Базой[#FFFFFF]. Теперь вы готовы покинуть её. [#00FF00]Идите[#FFFFFF] в этом направлении";
  TUTO_LESSON_BASE_COMPLETED = "В режиме Войны Источников вы [#00FF00]побеждаете, следуя за волнами миньонов и разрушая[#FFFFFF]  вражеские строения: сначала [#00FF00]Башни[#FFFFFF], а затем и вражеский [#00FF00]Источник[#FFFFFF]. [#00FF00]Миньонами управлять нельзя[#FFFFFF].";
  // The 40 seconds are fixed text, not a value read from the wave timer. A change to the interval
  // has to be repeated here by hand.
  TUTO_LESSON_TOWER = "[#00FF00]Синие миньоны[#FFFFFF]  - ваша команда. [#00FF00]Следуйте[#FFFFFF] за ними к вражеской Башне. [#00FF00]Держитесь[#FFFFFF] позади [#00FF00]своих миньонов[#FFFFFF]. Следующая [#00FF00]волна[#FFFFFF] придёт через 40 секунд, [#00FF00]дождитесь её[#FFFFFF], если ваши миньоны погибли.";
  TUTO_LESSON_TOWER_WARN = "[#00FF00]Башни[#FFFFFF] могут [#00FF00]быстро[#FFFFFF] [#00FF00]убить[#FFFFFF] ваших героев. Пусть ваши [#00FF00]миньоны идут к ней впереди вас[#FFFFFF].";
  TUTO_LESSON_ALONE = "Не сражайтесь с врагами в одиночку!\nОтступите к своей башне и дождитесь отряда миньонов.";
  TUTO_LESSON_ITEM = "Вы получили Power-Up. [#00FF00]Активируйте[#FFFFFF] Power-Up, [#00FF00]нажав на его значок[#FFFFFF] в ячейках внизу экрана. При активации power-up расходуется.";
  TUTO_LESSON_ITEM_WARN = " [#00FF00]Power-Up[#FFFFFF] обычно [#00FF00]приобретаются между матчами[#FFFFFF] и могут быть активированы в любой момент. [#00FF00]Ими могут пользоваться все ваши персонажи.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "Вы можете [#00FF00]переключаться[#FFFFFF] между [#00FF00]героями[#FFFFFF], которыми управляете, [#00FF00]нажимая на их значки[#FFFFFF].";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "Теперь вы готовы к игре!\n[#00FF00]Уничтожьте вражеский Источник[#FFFFFF] и выиграйте матч.";
  TUTO_LESSON_HERO_RANGED = "Этот герой сражается на расстоянии. Избегайте ближнего боя!";
  TUTO_COMPLETED = "[#00FF00]Поздравляем, вы прошли обучение![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "Здесь вы выбираете, [00FF00]какой матч сыграть[-]. В каждом матче есть [00FF00]основная задача[-] - её нужно выполнить, чтобы победить.";
  // Begins with "И" because it continues TUTO_INTERFACE_MAP1: first the main task, then the
  // additional ones. Shown alone or first, it would start in mid-sentence.
  TUTO_INTERFACE_MAP2 = "И [00FF00]дополнительные задачи[-], за которые вы получаете [00FF00]значки и награды[-].";
  TUTO_INTERFACE_HEROES1 = "[#00FF00]На каждый матч нужно выбрать трёх персонажей[#FFFFFF]. Чтобы изменить выбор, нажмите на значок персонажа внизу слева";
  TUTO_INTERFACE_HEROES2 = "Нажмите на [00FF00]значок умения[-], чтобы узнать его действие.";
  TUTO_INTERFACE_HERO_RANGED = "Попробуем героя дальнего боя.";
  // The limit of five different power-ups is part of the wording, as is the team of three in
  // TUTO_INTERFACE_HEROES1. Neither follows a change in the rules by itself.
  TUTO_INTERFACE_ITEM1 = "Вы можете [#00FF00]купить power-up[#FFFFFF] и взять в матч до пяти разных. Power-up [#00FF00]временно[#FFFFFF] делают ваших персонажей [#00FF00]сильнее[#FFFFFF].";
  TUTO_INTERFACE_ITEMNEW1 = "Предметы [00FF00]временно[-] делают ваших персонажей [00FF00]сильнее[-].";
  TUTO_INTERFACE_SKIN1 = "Меняйте облик героя с помощью [00FF00]скинов[-]. Они [FF0000]не[-] меняют характеристики и способности.";
  TUTO_INTERFACE_SKIN2 = "Откройте свой первый скин [00FF00]бесплатно[-]!";
  TUTO_REFUND_POWERUPS = "[00FF00]\"Power-ups\"[-] убраны в этой версии. Скоро они вернутся.\nПолучите обратно деньги, которые вы в них вложили:";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]Вы получили уровень[#FFFFFF] и можете открыть новое умение! [#00FF00]Подробности об умениях[#FFFFFF] смотрите в меню паузы.";
  TUTO_INTERFACE_SYNERGY = "Здесь вы выбираете свою команду.\nУ каждого Героя свои умения и синергия, которая делает его слабым или сильным против другой синергии.";
  // The four synergies form a ring: Сила beats Природа, Природа beats Магия, Магия beats Святость,
  // and Святость beats Сила. Each name appears once as winner and once as loser and keeps its own
  // color in both places. The text states no winner for the pairs across the ring, such as Сила
  // and Магия.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]Сила[-] побеждает [00F900]Природу[-], [00F900]Природа[-] побеждает [864EFF]Магию[-], [864EFF]Магия[-] побеждает [00FDFF]Святость[-], а [00FDFF]Святость[-] побеждает [FF2600]Силу[-].";
  // Read together with the ring above: a hero of Сила sees green on an enemy of Природа and red on
  // one of Святость.
  TUTO_LESSON_SYNERGY = "Цветной круг на полосе здоровья врага показывает, как синергия вашего героя сочетается с его синергией. Зелёный означает преимущество вашего героя, жёлтый - равенство, а красный - недостаток.";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "У вас недостаточно золота для покупки power-up.";
  CRYSTALS_NOTENOUGH = "У вас недостаточно кристаллов для покупки power-up.";
  ORBS_NOTENOUGH = "You do not have enough Orbs.";
  // The leading space lets this question follow a full sentence directly. Put after
  // GOLD_NOTENOUGH, it would run into the period without that space.
  BUY_MORE = " Вы хотите купить еще?";
  CANT_SWITCH_ITEM = "Нельзя заменить предмет, который используется. Выберите другую ячейку или дождитесь его восстановления.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "Several items have been removed from the game. If you owned any of them, you will be refunded their value.\nCrystals received: ";
  // Ends in a space because the map is named after it: "Пройдите карту " and 3 give "Пройдите
  // карту 3". COMPLETE_TUTORIAL is a whole sentence and needs none.
  COMPLETE_LEVEL = "Пройдите карту ";
  COMPLETE_STAGE = "Полная фаз ";
  COMPLETE_TUTORIAL = "Пройдите туториал";
}
