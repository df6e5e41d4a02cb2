/*
 * Fills the Persian wording outside the match itself: menus, update news, chests and cards, pause
 * and post-match screens, notifications, achievements and sharing. Nearly all of it is independent
 * assignments whose order does not matter. The exception is the sharing block, where one field is
 * copied from another set just before it. Two texts pass through ContactInfo, so the contact
 * details are not typed into the translation. Placeholders, colour tags and hand-placed line
 * breaks are part of the values and must survive a change of wording.
 */
#include "localization/tables/StringsIRN.h"

#include "localization/ContactInfo.h"
#include "localization/TextComposition.h"

void StringsIRN::LoadMenuTexts() {
  // Errors and general menu labels.
  ERROR = "مشکلی رخ داده است.";
  MENU_LEVEL = "سطح";
  // {0} is a numbered slot for a value given later: with 3 the label reads "فاز 3". The braces and
  // the digit must stay as they are, but the slot may move within the sentence to suit Persian
  // word order.
  MENU_STAGE = "فاز {0}";
  MENU_LEVELUP = "ارتقا سطح";
  MENU_SELECT_CHARACTER = "انتخاب قهرمان";
  MENU_SELECT_ITEM = "انتخاب آیتم";
  MENU_SELECT_ITEM_SHORT = "انتخاب";
  MENU_SELECT_MAP = "انتخاب نقشه";
  MENU_UNLOCK = "بازکردن";
  MENU_UNLOCKNOW = "Unlock now!";
  MENU_LOCKED = "قفل";
  MENU_COMING_SOON = "به زودی";
  MENU_BUY = "خرید";
  MENU_UPGRADE = "ارتقا";
  MENU_SELECTED = "انتخاب شد";
  MENU_BUY_NOW = "همین حالا بخرید";
  MENU_SUBMISSIONS = "ماموریت های فرعی";
  // The parentheses are stored with ) first and ( last, in the same reversed manner as the > and <
  // of LOADING_TAPTOCONTINUE. Keep that order when the sentence is reworded. The text also tells
  // the player that changing the language restarts the game.
  MENU_CHANGE_LANGUAGE = "زبان خود را انتخاب کرده و سپس تایید را بزنید.\n)با تغییر زبان، بازی دوباره شروع میشود(";

  // Unlock results, main menu and options.
  MENU_HERO_UNLOCKED = "تبریک!\nقهرمان باز شد";
  MENU_SKIN_UNLOCKED = "تبریک!\nلباس باز شد";
  MENU_MORE_GAMES = "بازی های بیشتر";
  MENU_SIGN_IN = "ورود";
  // MENU_QUIT below holds the same word, so the two actions can be told apart by field but not by
  // the text shown.
  MENU_SIGN_OUT = "خروج";
  MENU_ACHIEVEMENTS = "دستاوردها";
  MENU_LEADERBOARDS = "جدول رتبه ها";
  MENU_DOWNLOAD_IT = "همین حالا دانلود کنید!";
  MENU_CAMPAIGN = "کارزار";
  MENU_QUICKMATCH = "مسابقه سریع";
  MENU_OPTIONS = "تنظیمات";
  MENU_WEBSITE = "وبسایت";
  MENU_QUIT = "خروج";
  MENU_QUITCONFIRM = "میخواهید از بازی خارج شوید؟";
  // Despite its name, this asks about signing out of the account. MENU_QUITCONFIRM above is the
  // question about leaving the game.
  MENU_QUITPLAY = "میخواهید از حساب خارج شوید؟";
  MENU_ABOUT = "درباره";
  MENU_BACK = "بازگشت";
  MENU_LANGUAGE = "زبان";
  MENU_SOUND = "صدا";
  MENU_MUSIC = "موسیقی";
  MENU_NOTIFICATION = "اعلان";
  MENU_ABOUT_THIS_GAME = "درباره این بازی";
  MENU_PLAY_NOW = "همین حالا بازی کن";
  MENU_NEXT_AUTO = "بعدی";
  MENU_FEATURED = "ویژه";
  // # and @ are marks inside the text, not Persian words. This text carries both, while
  // MENU_GET_MORE_PREMIUM carries only #, so the two are not interchangeable.
  MENU_GET_MORE = "گرفتن\n# @";
  MENU_GET_MORE_PREMIUM = "گرفتن\n#";
  MENU_RESUME = "ادامه";
  MENU_MENU = "منو";

  // Chests.
  MENU_FREE_CRYSTALS = "کریستال رایگان";
  MENU_FREE_CHEST = "صندوق رایگان";
  MENU_TAP_TO_OPEN = "برای باز کردن بزنید";
  MENU_OPEN = "باز کردن";
  MENU_OPEN_EXCLAMATION = "باز کنید!";
  MENU_OPEN_NOW = "همین حالا باز کنید!";

  // Networked-play menu.
  MENU_MULTIPLAYER = "چند نفره";
  MENU_MULTIPLAYER_SINGLE_MATCH = "یک مسابقه";
  MENU_MULTIPLAYER_LOST_CONNECTION = "ارتباط با سرور قطع شد.";

  // News popups.
  MENU_NEW01 = "[00ff00]جدید[-]! حالا باید فقط یک قهرمان را انتخاب و کنترل\nکنید. دیگر قهرمانان تیم شما به صورت اتفاقی\nتوسط پردازنده انتخاب و کنترل میشوند.";
  // [ffaf00] starts a colour and [-] ends it, so only the heading is coloured and the bullet list
  // keeps the normal colour. Dropping the [-] would colour the whole list.
  MENU_UPDATE_2_3 =
      "[ffaf00]برای تعطیلات آماده شوید - بروزرسانی های فستیوال[-]\n\n- قهرمانان جدید\n- لباس های جدید\n- ویژه کریسمس: قهرمانان رویداد برای مدت محدود\n- پاداش روزانه: هر روز برای پاداش جدید برگردید\n- صندوق های جدید\n- تغییرات تعادل بازی\n- رفع اشکال ها";
  MENU_UPDATE_3_TITLE = "به روز رسانی 3.0";
  MENU_UPDATE_3_WELCOME_BACK = "خوش برگشتید!";
  // The sentence ends in a colon and holds no address. WithSupportEmail supplies the contact part,
  // so a reworded text should still end where an address can follow.
  MENU_UPDATE_3_ENJOY = ContactInfo::WithSupportEmail(
      "امیدواریم از این به روز رسانی لذت ببرید. اگر پیشنهاد یا نظری دارید لطفا ایمیل ارسال کنید:");
  // The version number is typed into this heading, and also into MENU_UPDATE_3_TITLE and
  // MENU_UPDATE_3_REWARD_TEXT. The three have to be changed together.
  MENU_UPDATE_3_NEWS_TITLE = "جدید در نسخه 3.0:";
  MENU_UPDATE_3_NEWS = "- صندوق ها: از صندوق ها قهرمان، لباس، طلا، کریستال و قدرت بگیرید.\n\n- مسابقه ها اکنون محدودیت زمانی دارند. هر قهرمان و برجی که نابود کنید به امتیاز شما اضافه میشود.\n\n- هر پیروزی یک صندوق و جام میدهد.\n\n- برای باز کردن میدان های جدید به جام نیاز است.";
  MENU_UPDATE_3_BADGE = "با گرفتن امتیاز نشان بیشتر در زمان محدود برنده شوید.";
  MENU_UPDATE_3_CHEST = "صندوق ها کارت قهرمان، طلا، کریستال و قدرت میدهند.";
  MENU_UPDATE_3_HEROES = "قهرمانان را با کارت و طلا باز و ارتقا دهید.";
  MENU_UPDATE_3_REWARD_TITLE = "خوش آمدید!";
  MENU_UPDATE_3_REWARD_TEXT = "ممنون از بازگشت\nدر اینجا پاداش ویژه ای برای به روز رسانی 3.0 است:";
  MENU_CHRISTIMAS_SPECIAL = "ویژه کریسمس!";

  // Chest unlocking and cards.
  MENU_SKIP_MINUTES = "{0} دقیقه صبر کنید";
  MENU_MINUTES_SKIPPED = "شما {0} دقیقه پرید!";
  MENU_ANOTHER_UNLOCK = "باز کردن قفل هنوز در حال پیشرفت است";
  MENU_UPGRADE_AVAILABLE = "بهبود در دسترس است!";
  MENU_VIDEOS_AVAILABLE = "ویدیو در دسترس است";
  // Same word as MENU_CARD, because a Persian noun stays singular after a number. That is also why
  // MENU_CARDS_TO_UNLOCK uses the singular after {0}.
  MENU_CARDS = "کارت";
  MENU_GET_CARDS = "دریافت کارت";
  MENU_NEW_CARDS = "کارت های جدید";
  MENU_CARD = "کارت";
  MENU_FREE_CARDS = "کارت رایگان";
  MENU_CARD_INFO = "اطلاعات کارت (i)";
  MENU_ARENAS = "میدان ها";
  MENU_POWERUPS = "قدرت ها";
  MENU_HOW_TO_WIN = "روش پیروزی";
  MENU_OR = "یا";
  MENU_DESTROY_ENEMY_SOURCE = "مقر فرماندهی دشمن را نابود کنید";
  MENU_HIGHER_SCORE = "با امتیاز بیشتر زمان را تمام کنید";
  // The plus sign belongs to the text, so the value must come without one: 5 gives "+5", while
  // "+5" would give "++5".
  MENU_CARDS_TO_UNLOCK = "+{0} کارت برای باز کردن";
  MENU_CARDS_TO_UPGRADE = "+{0} کارت برای بهبود";
  MENU_MATCHES_LEFT = "قفسه های مسابقات";
  // This is a discount label, not the off state of a switch: with 20 it reads "20 percent
  // discount!". The percent word is already in the text, so the value is the bare number.
  MENU_OFF = "{0} درصد تخفیف!";

  // Chest video, skins, control scheme and campaign.
  MENU_WATCH_VIDEO_TO_UNLOCK_CHEST = "[E28E18]باز کردن قفل هنوز در حال پیشرفت است.\nصبر کنید و یا شروع به باز کردن قفل با تماشای یک ویدیو.";
  MENU_SKIN_BUFFS = "لباس ها ویژگی های قهرمان شما را برای همیشه افزایش میدهند.";
  MENU_UNLOCKALL_VIDEO = "- شروع به باز کردن برای همه قفسه سینه\n- 30 دقیقه در تمام سینه ها را از بین ببرید";
  MENU_RENT = "اجاره";
  MENU_RENTED = "اجاره شده";
  MENU_RENT_TOOLTIP = "لباس ها را با کریستال یا دیدن ویدیو برای یک مسابقه اجاره کنید.";
  TRIAL_HERO_NOT_OWNED = "شما هنوز این قهرمان را ندارید";
  // The question offers two ways to play, and the next two fields name them: touch and virtual
  // stick. The answers are therefore not a plain yes and no.
  MENU_JOYSTICK_POPUP = "کنترل با دسته مجازی اکنون در دسترس است!\nمیخواهید روش کنترل را تغییر دهید یا با کنترل لمسی بمانید؟";
  MENU_JOYSTICK_POPUP_TOUCH = "لمسی";
  MENU_JOYSTICK_POPUP_JOYSTICK = "دسته مجازی";
  MENU_ENEMIES = "دشمنان";
  MENU_MINUTES_LIMIT = "محدودیت {0} دقیقه";
  MENU_SPECIAL_OFFER = "پیشنهاد ویژه موجود است!";
  MENU_NEW_CARDS_AVAILABLE = "کارت های جدید موجود است!";
  MENU_NEW_CARDS_AVAILABLE_NOTIFICATION = "کارت های جدید در فروشگاه موجود است!";
  MENU_DAY_NUMBER = "روز {0}";
  MENU_DAYS = "روز";

  // HUD.
  HUD_LV = "سطح.";
  HUD_AUTO = "خودکار";

  // Stage sub-missions.
  STAGES_SUBMISSION_SOURCENODAMAGE = "مقر فرماندهی سالم";
  // Six of these short titles repeat the words before the colon in the matching
  // LOADING_SUBMISSION_ texts, so a goal has the same name on both screens. Rename them in pairs.
  STAGES_SUBMISSION_INVENCIBILITY = "شکست ناپذیر";
  STAGES_SUBMISSION_DOMINANCE = "تسلط";
  STAGES_SUBMISSION_KEEPTOWERS = "هیچ برجی از دست ندهید";
  STAGES_SUBMISSION_ONETOWERNODAMAGE = "یک برج سالم";
  STAGES_SUBMISSION_ALLTOWERSNODAMAGE = "برج های سالم";
  // Worded as an order ending in a colon, unlike the loading-screen version. With
  // STAGES_SUBMISSION_KILLHERO2 after the count, 3 reads "defeat the boss: 3 times".
  STAGES_SUBMISSION_KILLHERO1 = "ارباب را شکست دهید:";
  STAGES_SUBMISSION_KILLHERO2 = "دفعه";
  // The colon at the end leaves room for a value. The loading screen splits the same goal into a
  // title and a separate sentence instead.
  STAGES_SUBMISSION_KILLINGSPREE = "قاتل:";

  // Pause.
  PAUSE_YOUR_MISSION = "ماموریت شما";
  PAUSE_HINT = "راهنما";
  PAUSE_STATS = "آمار";
  PAUSE_TUTORIAL_HINT = "با آموزش، روش بازی را یاد بگیرید.";
  PAUSE_CHARACTERS = "قهرمان ها";
  PAUSE_CURRENT_LEVEL = "سطح\nفعلی";
  PAUSE_NEXT_LEVEL = "سطح\nبعدی";
  PAUSE_USE_SKILL_POINT = "استفاده از امتیاز مهارت";

  // Post-match.
  POSTMATCH_REWARDS = "این ها پاداش شما هستند:";
  // This singular name holds the short heading "Rewards", while the plural POSTMATCH_REWARDS holds
  // a full sentence ending in a colon. Choose by the text, not by the name.
  POSTMATCH_REWARD = "پاداش ها";
  POSTMATCH_ALL_QUESTS = "پاداش تکمیل همه مراحل:";
  POSTMATCH_EXPERIENCE_EARNED = "تجربه کسب شده";
  POSTMATCH_MINION_KILLS = "مینیون های کشته شده";
  POSTMATCH_HERO_KILLS = "قهرمانان کشته شده";
  POSTMATCH_DEATHS = "مرگ ها";
  POSTMATCH_STRUCTURES_DESTROYED = "سازه ها";
  // Same words as POSTMATCH_EXPERIENCE_EARNED, stored separately, so a change to one does not
  // reach the other.
  POSTMATCH_XP_EARNED = "تجربه کسب شده";
  POSTMATCH_XP = "تجربه";
  POSTMATCH_PLAYED_MATCH = "مسابقه انجام شده";
  POSTMATCH_VICTORY = "پیروزی!";
  POSTMATCH_DEFEAT = "شکست!";
  // Has no colon, whereas PM_VICTORY_BONUS has one, so swapping the two fields changes how a value
  // beside them reads.
  POSTMATCH_VICTORYBONUS = "پاداش پیروزی";
  POSTMATCH_MOST_HERO_KILLS = "بیشترین قهرمان کشته شده";
  POSTMATCH_MOST_STRUCTURES_DESTROYED = "بیشترین سازه";
  POSTMATCH_FEWER_DEATHS = "کمترین مرگ";
  POSTMATCH_TOTAL = "مجموع";
  POSTMATCH_MATCH_DURATION = "مدت زمان مرحله";

  // Notifications.
  NOTIFICATION_FREECHEST_READY = "صندوق رایگان شما آماده است!";
  NOTIFICATION_CHEST_READY = "صندوق پیروزی شما آماده است!";
  NOTIFICATION_CHEST_REMINDER = "فراموش کردید باز کردن صندوق را شروع کنید؟ یادآوری میکنیم!";
  NOTIFICATION_BADGE_REMINDER = "قفسه نشان را باز کنید";

  // Review prompt.
  ETCETERA_ASK_REVIEW_TITLE = "از Brightmarch لذت میرید؟";
  // Message fields begin with ETECETERA_ and title fields with ETCETERA_, so a search for one
  // prefix misses the other.
  ETECETERA_ASK_REVIEW_MESSAGE = "از بازی لذت میبرید؟ با امتیاز خود ما را یاری\nنمایید تا بتوانیم قهرمانان و امکانات جدید اضافه\nکنیم! از پشتیبانی شما متشکریم!";
  // The two ANDROID fields hold the same words as the general pair above. They are separate
  // literals, so a changed prompt has to be edited twice.
  ETCETERA_ASK_REVIEW_TITLE_ANDROID = "از Brightmarch لذت میرید؟";
  ETECETERA_ASK_REVIEW_MESSAGE_ANDROID = "از بازی لذت میبرید؟ با امتیاز خود ما را یاری\nنمایید تا بتوانیم قهرمانان و امکانات جدید اضافه\nکنیم! از پشتیبانی شما متشکریم!";

  // Achievements.
  ACHIEVEMENT = "دستاورد:";
  ACHIEVEMENT_BLITZKRIEG = "جنگ برق آسا";
  ACHIEVEMENT_TUTORIAL = "شاگرد";
  ACHIEVEMENT_BOSSMAP_1 = "پیروز: ماموریت زمانی";
  ACHIEVEMENT_BOSSMAP_2 = "پیروز: یورش";
  ACHIEVEMENT_BOSSMAP_3 = "پیروز: انقلاب";
  ACHIEVEMENT_BOSSMAP_4 = "پیروز: شکارچیان تنها";
  ACHIEVEMENT_BOSSMAP_5 = "پیروز: غروب سرخ";
  ACHIEVEMENT_BOSSMAP_6 = "پیروز: بی دفاع";
  ACHIEVEMENT_BOSSMAP_7 = "پیروز: ماموریت امپراطور";
  ACHIEVEMENT_BOSSMAP_8 = "پیروز: کنتس";
  // The numbers tie this series to the one above: 2 is "پیروز: یورش" for the win and "استاد: یورش"
  // for mastery of the same map. Renaming a map affects both series.
  ACHIEVEMENT_BOSSMAP_ALL_1 = "استاد: ماموریت زمانی";
  ACHIEVEMENT_BOSSMAP_ALL_2 = "استاد: یورش";
  ACHIEVEMENT_BOSSMAP_ALL_3 = "استاد: انقلاب";
  ACHIEVEMENT_BOSSMAP_ALL_4 = "استاد: شکارچی تنها";
  ACHIEVEMENT_BOSSMAP_ALL_5 = "استاد: غروب سرخ";
  ACHIEVEMENT_BOSSMAP_ALL_6 = "استاد: بی دفاع";
  ACHIEVEMENT_BOSSMAP_ALL_7 = "استاد: چالش امپراطور";
  ACHIEVEMENT_BOSSMAP_ALL_8 = "استاد: کنتس";
  // The numbered titles climb in rank, from legionary to general, so their order carries meaning.
  // The kill counts that earn them are not part of the text.
  ACHIEVEMENT_MINIONS_1 = "لژیونر";
  ACHIEVEMENT_MINIONS_2 = "صد نفره";
  ACHIEVEMENT_MINIONS_3 = "فرمانده لژیون";
  ACHIEVEMENT_MINIONS_4 = "ژنرال";
  ACHIEVEMENT_HEROES_1 = "اولین خون";
  ACHIEVEMENT_HEROES_2 = "کمال";
  ACHIEVEMENT_HEROES_3 = "مرگ، زادازورز و همه چیز";
  // The title is the number itself, kept as text. It is a name and not a value to format.
  ACHIEVEMENT_HEROES_4 = "300";
  ACHIEVEMENT_TOWERS_1 = "ماشین ستیز";
  ACHIEVEMENT_TOWERS_2 = "ویرانگر";
  ACHIEVEMENT_TOWERS_3 = "ویران کننده";
  ACHIEVEMENT_TOWERS_4 = "نابودگر";
  ACHIEVEMENT_GOLD_1 = "ثروتمند";
  ACHIEVEMENT_GOLD_2 = "میلیونر";
  ACHIEVEMENT_INVINCIBILITY = "دست نیافتنی";
  ACHIEVEMENT_DOMINANCE = "هنر جنگ";
  // The unlock titles are epithets, such as "first flame" and "barbarian queen", not hero names,
  // so renaming a hero does not call for a change here.
  ACHIEVEMENT_UNLOCK_SUNBIRD = "شعله نخستین";
  ACHIEVEMENT_UNLOCK_REDSTORM = "ملکه بربر";
  ACHIEVEMENT_UNLOCK_PILLBUG = "مهندس چیره دست";
  ACHIEVEMENT_UNLOCK_GHOSTEMPEROR = "رهبر بزرگ";
  ACHIEVEMENT_UNLOCK_SHADECOUNTESS = "کنتس فاسد";

  // Item packages.
  ITEMPACKAGE_HEALERS_KIT = "کیت درمانی";
  ITEMPACKAGE_ATTACKERS_PACK = "بسته مهاجم";
  ITEMPACKAGE_LEADER_REGALIA = "نشان های رهبر";

  // Sharing and sign-in.
  MAIL_SUBJECT = "بازی Brightmarch را چک کنید";
  // The text ends in a colon after naming the two systems, and WithWebsite supplies the web
  // address, so none is typed here. Set this before FACEBOOK_MESSAGE, which copies the finished
  // result.
  MAIL_MESSAGE = ContactInfo::WithWebsite("Brightmarch رو بازی کردی؟ امتحانش کن، رایگانه!\n\nبرای اندروید و iOS:");
  MAIL_NOT_REGISTERED = "هیچ حساب ایمیلی تنظیم نکرده اید.";
  // Copies what MAIL_MESSAGE holds at this moment. Placed above that assignment, it would take the
  // text held before this load, which may be in another language.
  FACEBOOK_MESSAGE = MAIL_MESSAGE;
  // Speaks of a "game service" in general terms although the field is named after one, so the
  // sentence fits other sign-in services too.
  GAMECENTER_ASK_LOGIN = "برای دیدن دستاوردها و جدول امتیازات یا بازی چند نفره، وارد سرویس بازی شوید. میخواهید همین حالا وارد شوید؟";
}
