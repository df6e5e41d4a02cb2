/*
 * Fills the Persian wording for match play: unit names, match statistics, event messages, and the
 * loading screen with its sub-mission goals. It is plain assignment from literals, with no branch
 * and no call, so running it again stores the same text. Some values are fragments that leave room
 * for a number, while others have a game rule's number typed into the sentence.
 */
#include "localization/tables/StringsIRN.h"

void StringsIRN::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "برج";
  MENU_MINION = "مینیون";
  // The event, loading and sub-mission texts below type this term out again instead of reading the
  // field, so a new term has to be changed in each of them.
  MENU_SOURCE = "مقر فرماندهی";

  // Match statistics.
  PM_MINIONS_KILLED = "مینیون های کشته شده";
  PM_TOWERS_DESTROYED = "برج های نابود شده";
  PM_HEROES_KILLED = "قهرمانان کشته شده";
  PM_VICTORY_BONUS = "پاداش پیروزی:";
  PM_PLAY_AGAIN = "بازی دوباره";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "قهرمان دشمن کشته شد:";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "قهرمان یار کشته شد:";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "شما مردید.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "برج دشمن نابود شد.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "برج یار نابود شد.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "برج شما زیر حمله است.";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "مقر فرماندهی شما زیر حمله است!";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = "سطح ارتقا یافت.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "ارتقا سطح";
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "30 ثانیه باقی مانده است!";
  // The seconds are part of the wording: the field without a suffix says 30 and this one says 60.
  // Changing when a warning fires means changing its text as well.
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "60 ثانیه باقی مانده است!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "در حال بازگشت به قرارگاه است";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "بازگشت به قرارگاه";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = "امتیاز های مهارت باقی مانده";
  EVENT_FEEDBACK_BONUS_SPEED = "افزایش سرعت رفع شدگی:{0}";

  // Loading screen and sub-missions.
  LOADING = "در حال بارگذاری";
  LOADING_MISSION_TUTORIAL = "آموزش";
  LOADING_MISSION_SURVIVAL = "بقاء: از مقر فرماندهی خود در برابر دشمن دفاع\nکنید.";
  LOADING_MISSION_SOURCE = "مقر فرماندهی دشمن را\nنابود کنید";
  LOADING_MISSION_TIMEATTACK = "ماموریت محدود به زمان: باسرعت، مقر فرماندهی\nدشمن را نابود کنید";
  // The marks are stored with > first and < last. Swapping them turns both around on screen.
  LOADING_TAPTOCONTINUE = ">برای ادامه دادن لمس کنید<";
  LOADING_SUBMISSION_SOURCENODAMAGE = "مقر فرماندهی سالم: از آسیب\nمقر فرماندهی خود جلوگیری کنید.";
  LOADING_SUBMISSION_INVENCIBILITY = "شکست ناپذیر: حداقل یکی از قهرمانان نباید در این مرحله بمیرد.";
  // The margin of 4 enemies is typed into the sentence, with no placeholder, so it must be kept
  // equal to the rule the game applies.
  LOADING_SUBMISSION_DOMINANCE = "تسلط: شکست 4 دشمن بیشتر از دشمنانی که تاکنون شکست داده اید";
  LOADING_SUBMISSION_KEEPTOWERS = "هیچ برجی از دست ندهید: تمامی برج های شما باید در پایان استوار باشند.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "یک برج سالم: حداقل یک برج نباید هیچ آسیبی ببیند.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "برج های سالم: هیچ یک از برج های شما نباید صدمه ای ببیند.";
  // Ends in the verb "defeating", and KILLHERO2 is "times.", so the pair leaves room for a count:
  // with 3 it reads "defeating 3 times."
  LOADING_SUBMISSION_KILLHERO1 = "شکست ارباب : شکست دادن";
  LOADING_SUBMISSION_KILLHERO2 = "بار.";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- قاتل -";
  LOADING_SUBMISSION_KILLINGSPREE2 = "شکست دشمنان بطور متوالی";
  LOADING_ITEMS_TITLE = "با این قدرت ها میتوانید عملکرد خود را بهتر کنید";
}
