/*
 * Fills the Persian texts of the general screens into fields of StringsIRN, from shop requests and
 * feedback to the tutorial and the messages about missing funds. The one method is a flat run of
 * assignments from literals; it reads no field, so it depends neither on the other Load methods
 * nor on the order of its own lines. The texts carry line breaks, colour marks and numbered slots,
 * which have to survive an edit of the wording. Some tutorial texts quote hero or skill names that
 * other Load methods store.
 */
#include "localization/tables/StringsIRN.h"

// The literals are plain narrow strings with no u8 prefix, so the bytes stored in the fields
// depend on the compiler's source and execution character sets. Saving the file in another
// encoding can garble the Persian letters while the English texts still look right.
void StringsIRN::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "میخواهید به منو بازگردید؟";
  GOLD = "طلا";
  CRYSTALS = "کریستال";
  FREE_HERO = "قهرمانان رایگان امروز";
  FREE_NEXT_HERO = "رایگان فردا";
  FREE_HERO_WARN = "*قهرمانان رایگان پیشرفت را بین مراحل ذخیره نمیکنند.";
  TRIAL_TRY = "امتحان ";
  FREE_HERO_UNLOCKWARN = "*برای حفظ پیشرفت، این قهرمان را باز کنید.";
  IAP_WAITING = "لطفا منتظر بمانید...\n درخواست شما در حال انجام است.";
  IAP_FAIL = "درخواست فروشگاه انجام نشد.\n لطفا از اتصال اینترنت خود مطمئن شوید و بعدا دوباره تلاش کنید.";
  IAP_SUCCESS = "محصول شما با موفقیت خریداری شد";
  IAP_PURCHASED = "خریداری شد";
  IAP_CONVERSIONERROR = "کریستال کافی برای تبدیل به طلا ندارید.";
  // Holds the percent sign but no figure, so the number has to be joined on in front: 30 gives 30%
  // followed by the word for discount.
  IAP_DISCOUNT = "% تخفیف";
  IAP_FREE = "رایگان";

  // Feedback: kept in English.
  FEEDBACK_TITLE = "Feedback";
  FEEDBACK_DESC = "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? ";
  FEEDBACK_SUCCESS = "We will keep working hard to improve the game.";
  // {0} and {1} are stored as they stand, since nothing in this method fills them. Because the
  // slots are numbered, a translation with another word order may swap them, as long as each
  // [F3BF19FF] keeps the [-] that ends its colour.
  FEEDBACK_SUCCESS_REVIEW = "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  FEEDBACK_SUGESTION = "Insert your suggestions…";
  FEEDBACK_RATE = "Rate the game:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "تمایل به مشاهده تبلیغ \nو دریافت کریستال رایگان دارید؟";
  ADCOLONY_NOTREADY = "متاسفانه این قابلیت در حال حاضر\nموجود نیست. بعدا سعی کنید.";
  // Same wording as ADCOLONY_NOTREADY but a literal of its own, so a rewording has to be made in
  // both.
  ADCOLONY_NOTAVAILABLE = "متاسفانه این قابلیت در حال حاضر\nموجود نیست. بعدا سعی کنید.";
  ADCOLONY_RECEIVED = "کریستال ها دریافت شد.";
  ADCOLONY_PLAYVIDEO = "پخش ویدیو";
  TAPJOY_SHOWOFFERWALL = "نمایش فعالیت ها";
  // Begins with a space because the amount belongs in front of it, as in "10" plus this text.
  TAPJOY_RECEIVEDPOINTS = " کریستال از فعالیت قبلی دریافت شد.";
  TAPJOY_NOTRECEIVED = "ممکن است کریستال های خود را دفعه بعد که بازی را اجرا میکنید دریافت کنید.";

  // Tutorial lessons.
  TUTO_WELCOME = "به [#00FF00]Brightmarch[#FFFFFF] خوش آمدید!";
  // The lessons colour a phrase with [#00FF00] and go back to white with [#FFFFFF] instead of
  // using a closing mark. Leaving out the white code would let the green run on into the following
  // words.
  TUTO_LESSON_SOURCE = "در Brightmarch، شما [#00FF00]قهرمانان را کنترل میکنید[#FFFFFF]. باید از [#00FF00]مقر فرماندهی خود دفاع کنید[#FFFFFF] )این ساختمان بزرگ( و [#00FF00]مقر فرماندهی دشمن را نابود کنید.";
  TUTO_LESSON_OBJECTIVE = " شما با دفاع از برج های خود، حمله به برج های دشمن و در نهایت [#00FF00]رسیدن به مقر فرماندهی دشمن[#FFFFFF] [#00FF00]برنده میشوید[#FFFFFF]";
  TUTO_LESSON_WALK = "برای حرکت قهرمان، [#00FF00]صفحه را لمس کنید[#FFFFFF]";
  TUTO_LESSON_WALK_JOYSTICK = "از [#00FF00]دسته کنترل[#FFFFFF] برای حرکت قهرمان استفاده کنید.";
  TUTO_LESSON_WALK_COMPLETED = "همین است!";
  TUTO_LESSON_ATTACK = "برای [#00FF00]حمله[#FFFFFF] به هر دشمن، [#00FF00]روی آن بزنید[#FFFFFF]. حالا روی این دو امتحان کنید.";
  // Needs its own wording because the touch version asks the player to tap an enemy, while here
  // the button chooses the target by distance and low HP.
  TUTO_LESSON_ATTACK_JOYSTICK = "ضربه زدن به دکمه حمله برای حمله به نزدیکترین دشمن یا برج با کمترین مقدار HP. حالا روی این دو امتحان کنید.";
  TUTO_LESSON_ATTACK_COMPLETED = "قهرمان شما [#00FF00]ارتقا سطح[#FFFFFF] یافت.";
  TUTO_LESSON_SELECTSKILL = "قهرمان شما [#00FF00]ارتقا سطح[#FFFFFF] یافت. حالا مهارت خود را بهبود دهید.";
  TUTO_LESSON_CASTSKILL = "[#00FF00]روی مهارت بزنید و روی زمین بکشید[#FFFFFF] تا هدف را انتخاب کنید. سعی کنید به هر دو بزنید.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "عالی بود! یادتان باشد که برای [#00FF00]انتخاب دقیق هدف[#FFFFFF] بیشتر مهارت ها میتوانید به جای زدن، [#00FF00]بکشید[#FFFFFF]. [#00FF00]بعضی مهارت ها[#FFFFFF] به هدف نیاز ندارند و [#00FF00]فورا فعال میشوند[#FFFFFF].";
  TUTO_LESSON_CASTSKILL_AUX = "بیایید از یک مهارت جدید استفاده کنیم! [#00FF00]روی مهارت بزنید و روی زمین بکشید[#FFFFFF] تا هدف را انتخاب کنید. سعی کنید به دشمنان بزنید.";
  TUTO_LESSON_COOLDOWN = "پس از [#00FF00]استفاده از یک مهارت[#FFFFFF] باید [#00FF00]زمان آماده سازی[#FFFFFF] آن را صبر کنید. [#00FF00]مهارت های دیگر[#FFFFFF] را در این مدت میتوانید [#00FF00]به طور عادی استفاده کنید[#FFFFFF].";
  // The colours are the message here: the words for red, blue and green describe the codes
  // [#FF0000], [#1e90FF] and [#00FF00]. A code changed without its word would make the sentence
  // contradict its own colouring.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]آیکون های مهارت، رنگی هستند[#FFFFFF]. [#FF0000]تهاجمی ها[#FFFFFF] قرمز، [#1e90FF]تدافعی ها[#FFFFFF] آبی و [#00FF00]کارآمد و مناسب[#FFFFFF] سبز هستند.";
  // Names the skill with the word stored in SKILL_RAVAGER_LEAP_NAME, so a rename has to reach this
  // text too.
  TUTO_LESSON_CASTSKILL_FAILED = "از [#00FF00]پرش[#FFFFFF] برای کشتن حریفان استفاده کنید.";
  TUTO_LESSON_ALTAR = "قهرمان شما [#00FF00]زخمی شده است[#FFFFFF]. میتوانید برای بهبود به [#00FF00]قرارگاه[#FFFFFF] بازگردید. برای [#00FF00]بازگشت به قرارگاه[#FFFFFF]، [#00FF00]آیکون قهرمان[#FFFFFF] را [#00FF00]لمس کنید و نگه دارید[#FFFFFF].";
  TUTO_LESSON_BASE = "این منطقه [#00FF00]پایگاه شما[#FFFFFF] نام دارد. اکنون آماده ترک آن هستید. در این جهت [#00FF00]حرکت کنید[#FFFFFF]";
  TUTO_LESSON_BASE_COMPLETED = "در جنگ مقر فرماندهی، با [#00FF00]دنبال کردن موج مینیون ها[#FFFFFF] سازه های دشمن را نابود میکنید؛ اول [#00FF00]برج ها[#FFFFFF] و در نهایت [#00FF00]مقر فرماندهی[#FFFFFF] دشمن. [#00FF00]مینیون ها را نمیتوانید کنترل کنید[#FFFFFF].";
  TUTO_LESSON_TOWER = "حالا [#00FF00]مینیون های آبی[#FFFFFF] در حال [#00FF00]ظاهر شدن[#FFFFFF] هستند. آنها را تا برج دشمن [#00FF00]دنبال کنید[#FFFFFF]. فراموش نکنید، \n[#00FF00]پشت آنها حرکت کنید[#FFFFFF] تا به شما حمله نشود. [#00FF00]مینیون های جدید[#FFFFFF] بعد از [#00FF00]40[#FFFFFF] ثانیه ظاهر میشوند.";
  TUTO_LESSON_TOWER_WARN = "[#00FF00]برج ها[#FFFFFF] میتوانند قهرمانان شما را [#00FF00]به سرعت[#FFFFFF] [#00FF00]بکشند[#FFFFFF]. بگذارید [#00FF00]مینیون ها جلوتر از شما به سمت برج بروند[#FFFFFF].";
  TUTO_LESSON_ALONE = "تنها با دشمنان نجنگید!\nبه برج خود بروید و منتظر مینیون های خود بمانید.";
  TUTO_LESSON_ITEM = "یک قدرت به شما داده شد. با [#00FF00]زدن روی آیکون آن[#FFFFFF] در پایین صفحه، [#00FF00]قدرت را فعال کنید[#FFFFFF]. فعال کردن قدرت آن را مصرف میکند.";
  TUTO_LESSON_ITEM_WARN = "[#00FF00]قدرت ها[#FFFFFF] معمولا [#00FF00]بین مراحل به دست می آیند[#FFFFFF] و در هر زمان قابل فعال شدن هستند. [#00FF00]همه قهرمانان شما میتوانند از آنها استفاده کنند.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "با [#00FF00]زدن روی آیکون ها[#FFFFFF] میتوانید [#00FF00]قهرمانی[#FFFFFF] که کنترل میکنید را [#00FF00]عوض کنید[#FFFFFF].";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "اکنون آماده بازی هستید!\n[#00FF00]مقر فرماندهی دشمن را نابود کنید[#FFFFFF] و مرحله را ببرید.";
  // The hero's name is typed in and must match HEROES_SOULTAKER_NAME.
  TUTO_LESSON_HERO_RANGED = "روحگیر یک [#00FF00]قهرمان دوربرد[#FFFFFF] است. [#FF0000]از نبرد[#FFFFFF] در [#FF0000]فاصله نزدیک[#FFFFFF] پرهیز کنید!";
  TUTO_COMPLETED = "[#00FF00]تبریک، آموزش را تمام کردید![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "اینجا [00FF00]مرحله ای که بازی میکنید[-] را انتخاب میکنید. هر مرحله یک [00FF00]هدف اصلی[-] دارد که برای بردن باید انجامش دهید.";
  // Uses the other colour form, [00FF00] ended by [-]. No string in this method mixes the two
  // forms, so end a phrase in the form that opened it.
  TUTO_INTERFACE_MAP2 = "و [00FF00]هدف ثانویه[-] که به شما [00FF00]پاداش و نشان[-] میدهد.";
  TUTO_INTERFACE_HEROES1 = "[#00FF00]برای هر مرحله باید سه قهرمان انتخاب کنید[#FFFFFF]. برای تعویض انتخاب خود، روی آیکون قهرمان در پایین سمت چپ صفحه بزنید.";
  TUTO_INTERFACE_HEROES2 = "برای دیدن اثر یک مهارت، روی [00FF00]آیکون مهارت[-] بزنید.";
  TUTO_INTERFACE_HERO_RANGED = "بیایید یک قهرمان دوربرد را امتحان کنیم.";
  TUTO_INTERFACE_ITEM1 = "میتوانید [#00FF00]قدرت بخرید[#FFFFFF] و تا 5 قدرت مختلف در یک مرحله داشته باشید. قدرت ها [#00FF00]به طور موقت[#FFFFFF] قهرمان شما را [#00FF00]قدرتمند تر[#FFFFFF] میکند. قدرت های [#00FF00]تجهیزات[#FFFFFF] سطوح مختلف دارند و [#00FF00]دائمی[#FFFFFF] نیستند.";
  TUTO_INTERFACE_ITEMNEW1 = "آیتم ها قهرمانان شما را [00FF00]به طور موقت[-] [00FF00]قدرتمند تر[-] میکنند.";
  TUTO_INTERFACE_SKIN1 = "با [00FF00]لباس ها[-]، ظاهر قهرمان خود را تغییر دهید. لباس ها، قابلیت و جزئیات قهرمان را تغییر [FF0000]نمیدهند[-].";
  TUTO_INTERFACE_SKIN2 = "اولین لباس خود را [00FF00]رایگان[-] باز کنید!";
  TUTO_REFUND_POWERUPS = "در این نسخه، [00FF00]قدرت ها[-] حذف شدند. به زودی بازخواهند گشت.\nلطفا پولی که برای آنها خرج کرده بودید را دریافت کنید:";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]سطح شما ارتقا یافت[#FFFFFF] و میتوانید یک مهارت جدید باز کنید! [#00FF00]جزئیات مهارت ها را[#FFFFFF] در منوی توقف ببینید.";
  TUTO_INTERFACE_SYNERGY = "اینجا تیم خود را انتخاب میکنید.\nهر قهرمان مهارت های خاص خود و یک هم افزایی دارد که آن را در برابر هم افزایی دیگر [FF0000]ضعیف[-] یا [00FF00]قوی[-] میکند.";
  // The rules form a ring of four, so no synergy beats all the others: force beats nature, nature
  // beats magic, magic beats holy and holy beats force.
  TUTO_INTERFACE_SYNERGY_RULES = "نیروی برنده طبیعت، طبیعت برنده سحر و جادو، سحر و جادو برنده مقدس و مقدس برنده نیروی.";
  // Read with the ring above, a force hero facing a nature enemy sees green, and a nature hero
  // facing a force enemy sees red.
  TUTO_LESSON_SYNERGY = "دایره رنگی روی نوار جان دشمن نشان میدهد هم افزایی قهرمان شما در برابر او چگونه است. [00FF00]سبز[-] یعنی قهرمان شما [00FF00]برتری[-] دارد. [FFFF00]زرد[-] یعنی [FFFF00]برابر[-] و [FF0000]قرمز[-] یعنی [FF0000]ضعف[-].";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "طلاها کافی نیست.";
  CRYSTALS_NOTENOUGH = "کریستال ها کافی نیست.";
  ORBS_NOTENOUGH = "گوی ها کافی نیست.";
  BUY_MORE = "به خرید بیشتری نیاز دارید؟";
  CANT_SWITCH_ITEM = "نمیتوانید آیتمی را که در حال استفاده است عوض کنید. جای دیگری انتخاب کنید یا صبر کنید تا زمان آماده سازی آن تمام شود.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "چند آیتم از بازی حذف شدند. اگر هرکدام از آنها را داشتید، مقدار آن به شما بازمی گردد.\nکریستال های دریافت شده:";
  COMPLETE_LEVEL = "تکمیل نقشه";
  COMPLETE_STAGE = "فاز کامل ";
  COMPLETE_TUTORIAL = "تکمیل آموزش";
}
