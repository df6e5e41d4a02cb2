/*
 * Fills the Persian wording for popups, networked play, the device-clock warning, the arena ladder
 * and the later store and event labels. The fields are set from literals, apart from two texts
 * that ContactInfo completes, and no assignment reads a field set earlier, so their order is free.
 * Many entries are one half of a pair, such as a title and its body or a question and its answers,
 * and should be reworded together.
 */
#include "localization/tables/StringsIRN.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsIRN::LoadPopupTexts() {
  // Popups.
  POPUP_FREE_CRYSTAL = "@ رایگان";
  POPUP_OK = "تایید";
  POPUP_CANCEL = "لغو";
  POPUP_SEND = "Send";
  POPUP_BUY = "خرید";
  POPUP_DOUBLEREWARD = "پاداش دو برابر";
  // {0} stands in the middle of the phrase, between "reward" and "your", so the value becomes part
  // of the sentence and cannot simply be added at the end.
  POPUP_DOUBLEREWARDS = "پاداش {0} خود را\nدوبرابر کنید!";
  POPUP_DOUBLEGOLDREWARDS = "جایزه دو طلای {0}!";
  POPUP_DOUBLEREWARDSCONFIRMATION = "میخواهید برای دو برابر کردن پاداش یک ویدیو ببینید؟";
  POPUP_EXTRAREWARDCONFIRMATION = "برای پاداش بیشتر یک ویدیوی کوتاه میبینید؟";
  // {0} follows the Persian word for "a", so it takes the name of one thing, such as a chest, and
  // not an amount.
  POPUP_FREECHESTVIDEOCONFIRMATION = "آیا میخواهید ویدیویی را برای کسب یک {0} تماشا کنید؟";
  POPUP_RECEIVED = "شما {0} دریافت کردید!";
  POPUP_MAPS_AMOUNT = "{0} بار بازی نقشه";
  // The text ends in a space, which is easy to lose in an editor and would join it to whatever is
  // placed after it.
  POPUP_CRYSTALS_AMOUNT = "{0} کریستال برای خرید قهرمان ";
  POPUP_CHEST_SLOTS_FULL_TITLE = "جای صندوق ها پر است!";
  // Tells the player that no new chest can be gained, then asks whether to start the match all the
  // same. Full slots are thus presented as a warning and not as a bar to playing.
  POPUP_CHEST_SLOTS_FULL_TEXT = "نمیتوانید صندوق جدید بگیرید.\nبا این حال مسابقه را شروع میکنید؟";
  POPUP_CHEST_SLOTS = "قفسه سینه";
  POPUP_CHEST_NEWCHEST = "صندوق جدید";
  POPUP_FREEITEMRECEIVED = "آیتم رایگان دریافت شد!";
  POPUP_LEVELUPFASTER = "ارتقا سریع تر";
  POPUP_ADSFORCARDS = "برای کارت بیشتر یک ویدیوی کوتاه میبینید؟";
  POPUP_ADSFORCARDSDESC = "یک ویدیوی کوتاه ببینید تا کارت قهرمان بیشتری بگیرید و قهرمانان خود را سریع تر ارتقا دهید!";
  POPUP_BOOSTHERO = "قهرمان خود را تقویت کنید!";
  POPUP_ADSFORITEMS = "برای قدرت رایگان یک ویدیوی کوتاه میبینید؟";
  POPUP_ADSFORITEMSDESC = "یک ویدیوی کوتاه ببینید تا برای مسابقه های بعدی قدرت رایگان بگیرید!";
  POPUP_DAILYREWARDS = "پاداش روزانه";
  POPUP_DAILYREWARDSDESC = "هر روز برای پاداش جدید برگردید!";
  POPUP_CLAIM = "دریافت";
  POPUP_HELPINDONESIA_TITLE = "بیایید به اندونزی کمک کنیم!";
  // {0} follows "until", so it takes the closing date of the campaign. The eight-digit tag carries
  // a final pair for opacity, where FF is fully opaque. The sentence ends in a colon, and
  // WithCharity supplies what follows.
  POPUP_HELPINDONESIA_DESC = ContactInfo::WithCharity(
      "[F3BF19FF]زلزله ای اندونزی را لرزاند.[-]\nتا [00FF00]{0}[-]، نیمی از درآمد Brightmarch به کمپین کمک به زلزله زدگان اهدا میشود تا به خانواده هایی که خانه خود را از دست داده اند کمک شود. کمک ها به این سازمان میرسد:");
  // Its {0} is the day on which the receipt will be posted, a different date from the one in the
  // description above.
  POPUP_HELPINDONESIA_SUB = "دریافت کمکهای مالی در سایت Brightmarch در {0} ارسال خواهد شد.";

  // In-match store.
  INGAME_STORE = "فروشگاه";

  // Networked-play texts.
  MULTIPLAYER_INVITE = "دعوت";
  MULTIPLAYER_BLUE_TEAM = "تیم آبی";
  MULTIPLAYER_RED_TEAM = "تیم قرمز";
  MULTIPLAYER_PLAYER_LIST = "بازیکنان";
  MULTIPLAYER_HEROES_LIST = "قهرمانان";
  MULTIPLAYER_SKIN_LIST = "لباس ها";
  MULTIPLAYER_READY = "آماده";
  MULTIPLAYER_SELECT_SKIN = "انتخاب لباس";
  MULTIPLAYER_HOLD_FOR_INFO = "برای اطلاعات بیشتر آیکون را نگه دارید.";
  MULTIPLAYER_NEXT_LEVEL = "سطح بعدی";
  MULTIPLAYER_WATCH_VIDEO = "ویدیوی مهارت ها";
  // The second line ends in a colon, leaving the elapsed time to be shown after it.
  MULTIPLAYER_SEARCH_MATCH = "در جستجوی مرحله.\nزمان سپری شده:";
  MULTIPLAYER_TAP_CHOOSE = "برای انتخاب، اینجا را\nبزنید";
  MULTIPLAYER_PLAYERNAME_WAITING = "در انتظار...";
  MULTIPLAYER_MSG_CONNECTING = "در حال اتصال...";
  // The line breaks fall inside sentences and split the text into four short lines. A reworded
  // text needs its breaks placed afresh.
  MULTIPLAYER_MSG_CANT_CONNECT = "اتصال به سرور ممکن\nنیست.لطفا از اتصال خود\nبه اینترنت اطمینان حاصل\nنمایید.";
  MULTIPLAYER_POST_MATCH_NEXT = "بعدی";
  MULTIPLAYER_TIME_REMAINING = "زمان باقی مانده";
  MULTIPLAYER_TIME_BUFF = "آخرین دقیقه!\nتمام واحدهای در حال حاضر آسیب دو برابر!";
  MULTIPLAYER_EXTRA_TIME = "وقت اضافه!";
  MULTIPLAYER_GAME_STARTING = "بازی در حال شروع";
  MULTIPLAYER_FREE_MATCHES_AVAILABLE = "مراحل رایگان موجود:";
  MULTIPLAYER_HERO_NOT_AVAILABLE = "قهرمان در دسترس نیست.\nبرای اطلاعات بیشتر آیکون را نگه دارید.";
  // The words say "waiting for more players" and never mention a pause, so this text does not suit
  // a pause chosen by the player.
  MULTIPLAYER_PAUSED = "در انتظار\nبازیکنان بیشتر";
  MULTIPLAYER_ASK_FOR_UNIQUE_LOGIN = "وارد برنامه مرکز بازی نشده اید.\nمیخواهید به جای آن از یک نام عمومی استفاده کنید؟";
  MULTIPLAYER_MAX = "حداکثر";
  MULTIPLAYER_WAITING_FOR_OTHER_PLAYERS = "در انتظار بازیکنان دیگر...";
  MULTIPLAYER_SKIN_HERO_NOT_AVAIBLE = "قهرمان این لباس را ندارید.\nمیخواهید قهرمان را بخرید؟";
  MULTIPLAYER_ALTAR_TIP = "برای خرید آیتم به قرارگاه خود برگردید";
  MULTIPLAYER_NICKNAME = "نام نمایشی";
  MULTIPLAYER_NICKNAME_INFO = "حداکثر 10 حرف";
  // The limit of 10 characters is typed here and in MULTIPLAYER_NICKNAME_INFO. Neither text
  // enforces it, so both must follow the limit used by the name check.
  MULTIPLAYER_NICKNAME_INVALID = "نام کاربری تا 10 حرف مجاز است، برای ویرایش، روی آن بزنید.";
  MULTIPLAYER_CONNECT = "اتصال";
  // The literal ends in a colon and a line break, so what WithForumInSquareBrackets puts after it
  // starts on its own line.
  MULTIPLAYER_BETA_MESSAGE = ContactInfo::WithForumInSquareBrackets("نسخه بتا\n\nبازخورد خود را در انجمن بتا به ما بگویید:\n");

  // Device-clock warning.
  ANDROID_DATE_TIME_WARN_TITLE = "هشدار";
  // The closing question asks whether to change the two automatic time settings now. The yes and
  // no fields below are worded as its answers.
  ANDROID_DATE_TIME_WARN_MESSAGE = "ممکن است هنگام فعال بودن تنظیمات 'زمان و تاریخ خودکار' و 'منطقه زمانی خودکار' دچار مشکلات اجرایی شوید و برخی برنامه ها از کار بیفتند\n\nآیا میخواهید همین حالا این تنظیمات را تعویض کنید؟";
  ANDROID_DATE_TIME_WARN_YES = "بله";
  ANDROID_DATE_TIME_WARN_NO = "خیر";

  // New heroes, chest store and events.
  HERO_NEW = "جدید!";
  // Fields starting with MENU_ are set here as well as in LoadMenuTexts, so look in both when
  // searching for a menu label.
  MENU_MORE_INFO = "اطلاعات بیشتر";
  MENU_EVOLVE_YOUR_TEAM = "[F5AF00]تکامل تیم خود را![-]";
  MENU_DISCOUNT = "تخفیف";
  // {0} and {1} are the ends of a range and {2} is a number of heroes: 10, 20 and 3 give "10-20"
  // cards for 3 heroes.
  MENU_GOLDEN_CHEST_CONTENT = "مطلع {0}-{1} کارت برای {2} قهرمانان:";
  MENU_DROP_RATE_INFO = "اطلاعات احتمال دریافت";
  MENU_UPGRADE_HEROES = "قهرمانان خود را ارتقا دهید!";
  MENU_GO = "برو!";
  MENU_EVENT = "رویداد!";
  MENU_EVENT_MAIN = "Events";
  MENU_EVENT_BATTLE = "نبرد!";

  // Arena ladder.
  MENU_ARENA = "میدان";
  MENU_ARENA_PVP = "عرصه PvP";
  MENU_ATTACK = "حمله";
  MENU_RANK_UPDATE = "به روزرسانی رتبه";
  MENU_RANKING = "رتبه بندی";
  MENU_MYRANKING = "رتبه بندی من";
  MENU_ARENAPVP_BATTLESAVAILABLE = "نبردهای موجود";
  MENU_RECHARGE_ARENA_BATTLES = "نبردهای میدان را شارژ میکنید؟";
  // Counts the purchases still open today, not the battles that one purchase adds. The colon
  // leaves room for that number.
  MENU_RECHARGE_AMOUNT = "خریدهای موجود امروز:";
  MENU_CHANGE_TEAM = "تغییر\nتیم";
  MENU_RULES = "قوانین";
  MENU_TEAM = "تیم";
  // {0} takes the time of day at which rewards are paid. The second rule also states that at least
  // 1 battle must be fought that day, and this number is typed into the text.
  PVP_RULES = "1. هنگامی که شما یک حریف را شکست، شما جای خود را در رتبه بندی.\n\n2. هر روز در {0}، شما پاداش مربوط به رتبه بندی فعلی خود را دریافت خواهید کرد. برای دسترسی به پاداش، شما نیاز به مبارزه با حداقل 1 نبرد در عرصه آن روز.";
  PVP_RULES_REWARDS_DESCRITPION = "برای پاداش بیشتر رتبه بالای خود را حفظ کنید:";
  PVP_REDRAW = "قرعه کشی دوباره\nحریفان";

  // Synergies.
  SYNERGY_EFFECTIVE = "موثر";
  // The three results describe one hero's synergy against another's: effective, neutral and
  // ineffective. They are separate from SYNERGIES, which is the heading.
  SYNERGY_NEUTRAL = "خنثی";
  SYNERGY_INEFFECTIVE = "بی اثر";
  SYNERGIES = "هم افزایی ها";

  // Store tab and rewarded buffs.
  OFFER_DAILY_HEROES = "پیشنهادهای روزانه قهرمان";
  // The text promises that the first boost is free, so it holds only while the game grants one
  // without a video.
  ADS_TO_BUFF_TUTORIAL = "با ویدیوهای پاداش دار قهرمانان خود را در طول مسابقه قوی تر کنید. اولین تقویت رایگان است!";
}
