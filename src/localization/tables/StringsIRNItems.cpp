/*
 * Stores the Persian names and descriptions of the items, grouped by kind and strength, and ends
 * with a few texts about item limits and equipment. The single method assigns literals and reads
 * no field, so it depends neither on the other Load methods nor on the order of its own lines.
 * Amounts of armour, HP, speed or seconds are typed into the sentences as digits and are not taken
 * from game data. A change of balance therefore needs matching edits here, often in a whole family
 * of texts.
 */
#include "localization/tables/StringsIRN.h"

// An item has a _NAME and a _DESCRIPTION field, so a new one needs both set. Skills differ: their
// description field has no ending.
void StringsIRN::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "خنجر سایه";
  // The texts of this first group give no figures, since one description serves every level of the
  // item: a number that fits level 1 would be wrong at level 5.
  ITEM_SHADOW_DAGGER_DESCRIPTION = "این سلاح های موذی به قهرمان کمک میکنند به شکار خود نزدیک شود و آن را از پا درآورد";
  ITEM_LIFE_PENDANT_NAME = "گردنبند زندگی";
  ITEM_LIFE_PENDANT_DESCRIPTION = "این گردنبند به قهرمان توان بهبود مداوم در میدان نبرد را میدهد";
  ITEM_FIRE_STAFF_NAME = "عصای آتش";
  ITEM_FIRE_STAFF_DESCRIPTION = "این عصاها به قهرمان اجازه میدهند مهارت ها را بیشتر به کار ببرد و توپ های آتشین قوی پرتاب کند";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "طومار زمین شناسی";
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "این طومارهای اسرارآمیز حرکت و جادوی قهرمان را سریع تر میکنند و او را به مقر فرماندهی تله پورت میکنند";
  ITEM_NEXUS_SWORD_NAME = "شمشیر نکسوس";
  ITEM_NEXUS_SWORD_DESCRIPTION = "تیزترین تیغه های جهان به قهرمان شما در نبرد برتری میدهند";
  ITEM_BOOTS_OF_SPEED_NAME = "چکمه سرعت";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "این چکمه ها که ضروری هر ماجراجو هستند، قهرمانان را سریع تر حرکت میدهند";
  // The word for amulet also appears in ITEM_MANY_POINTED_CHARM_NAME and is the whole of
  // SKILL_SAND_QUEEN_CURSE_NAME, so a blind search and replace would change the skill too.
  ITEM_BLOOD_AMULET_NAME = "طلسم خون";
  ITEM_BLOOD_AMULET_DESCRIPTION = "پوشیدن این طلسم مقاومت قهرمان را بسیار بالا میبرد";
  ITEM_MANY_POINTED_CHARM_NAME = "طلسم چند پر";
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "این طلسم ها اول در مهارت ها کمک میکنند و با هر ارتقا پاداش بیشتری به قهرمان میدهند";
  ITEM_SILVER_MAIL_NAME = "زره نقره";
  ITEM_SILVER_MAIL_DESCRIPTION = "زره زنجیری آنقدر سبک که حتی شما را سریع تر حرکت میدهد";
  ITEM_PLATE_MAIL_NAME = "زره صفحه ای";
  ITEM_PLATE_MAIL_DESCRIPTION = "ضخیم ترین و محکم ترین زرهی که با پول نمیتوان خرید";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "زره خوب";
  // The armours give +2, +4 and +7, so the last step is not a doubling and cannot be worked out
  // from the one before.
  ITEM_FINE_ARMOR_DESCRIPTION = "قهرمان خود را با زره ضخیم تر، قدرتمند کنید!\nبه شما +2 زره میدهد";
  ITEM_SUPERIOR_ARMOR_NAME = "زره برتر";
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "قهرمان خود را با زره ضخیم تر، قدرتمند کنید!\nبه شما +4 زره میدهد";
  ITEM_PERFECT_ARMOR_NAME = "زره عالی";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "قهرمان خود را با زره ضخیم تر، قدرتمند کنید!\nبه شما +7 زره میدهد";
  ITEM_MINOR_HEALING_NAME = "افزایش کم جان";
  // The three healing texts differ only in their number, which doubles from 50 to 100 to 200.
  ITEM_MINOR_HEALING_DESCRIPTION = "وقتی میتوانید با یک معجون، 50 جان افزایش دهید،\nنیازی به قرارگاه نیست!";
  ITEM_HEALING_NAME = "افزایش جان";
  ITEM_HEALING_DESCRIPTION = "وقتی میتوانید با یک معجون، 100 جان افزایش دهید،\nنیازی به قرارگاه نیست!";
  ITEM_MAJOR_HEALING_NAME = "افزایش زیاد جان";
  ITEM_MAJOR_HEALING_DESCRIPTION = "وقتی میتوانید با یک معجون، 200 جان افزایش دهید،\nنیازی به قرارگاه نیست!";
  ITEM_FINE_WEAPON_NAME = "اسلحه خوب";
  ITEM_FINE_WEAPON_DESCRIPTION = "با یک اسلحه بهتر، محکم تر بزنید. 3 قدرت حمله\nبه شما اضافه میکند";
  ITEM_SUPERIOR_WEAPON_NAME = "اسلحه برتر";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "با یک اسلحه بهتر، محکم تر بزنید. 6 قدرت حمله\nبه شما اضافه میکند";
  ITEM_PERFECT_WEAPON_NAME = "اسلحه عالی";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "با یک اسلحه بهتر، محکم تر بزنید. 12 قدرت حمله\nبه شما اضافه میکند";
  ITEM_FINE_BOOTS_NAME = "پوتین خوب";
  // Speed rises by 15 a step: 20, 35, 50.
  ITEM_FINE_BOOTS_DESCRIPTION = "پاپوش بهتر سرعت شما را بیشتر میکند! 20 سرعت\nحرکت به شما اضافه میکند";
  ITEM_SUPERIOR_BOOTS_NAME = "پوتین برتر";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "پاپوش بهتر سرعت شما را بیشتر میکند! 35 سرعت\nحرکت به شما اضافه میکند";
  ITEM_PERFECT_BOOTS_NAME = "پوتین عالی";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "پاپوش بهتر سرعت شما را بیشتر میکند! 50 سرعت\nحرکت به شما اضافه میکند";
  ITEM_MINOR_FOCUS_POTION_NAME = "معجون تمرکز کوچک";
  // Rises by 25 a step: 30, 55, 80. The text gives no unit, so it does not tell the player whether
  // this means seconds or percent.
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "با تقویت 30 زمان آماده سازی مهارت ها، از تمامی\nمهارت های خود بیشتر استفاده کنید";
  ITEM_FOCUS_POTION_NAME = "معجون تمرکز";
  ITEM_FOCUS_POTION_DESCRIPTION = "با تقویت 55 زمان آماده سازی مهارت ها، از تمامی\nمهارت های خود بیشتر استفاده کنید";
  ITEM_MAJOR_FOCUS_POTION_NAME = "معجون تمرکز بزرگ";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "با تقویت 80 زمان آماده سازی مهارت ها، از تمامی\nمهارت های خود بیشتر استفاده کنید";

  // Teleports
  ITEM_TOWNGATE_NAME = "دروازه شهر";
  // Leads back to the base only, while the teleport engine below reaches any point of the
  // battlefield.
  ITEM_TOWNGATE_DESCRIPTION = "وقت خود را برای بازگشت به پایگاه هدر ندهید. با دروازه شهر، یک قدم فاصله دارد";
  ITEM_TELEPORT_ENGINE_NAME = "موتور تله پورت";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "با موتور تله پورت، هر نقطه میدان نبرد یک قدم فاصله دارد";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "نماد احتیاط";
  // The symbol, mark and emblem repeat the amounts of the single-hero items above, here the 2, 4
  // and 7 of the armours, but give them to all nearby allies. The life, wrath, speed and focus
  // sets follow the potions, weapons and boots in the same way, so compare both families when one
  // number changes.
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "تیم خود را با قدرت بیشتری جلو ببرید! به تمامی\nیاران نزدیک، 2 زره میدهد";
  ITEM_MARK_OF_CAUTION_NAME = "علامت احتیاط";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "تیم خود را با قدرت بیشتری جلو ببرید! به تمامی\nیاران نزدیک، 4 زره میدهد";
  ITEM_EMBLEM_OF_CAUTION_NAME = "نشان احتیاط";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "تیم خود را با قدرت بیشتری جلو ببرید! به تمامی\nیاران نزدیک، 7 زره میدهد";
  ITEM_SYMBOL_OF_LIFE_NAME = "نماد زندگی";
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "با گرفتن سریع 50 جان، تیم خود را در نبرد حفظ\nکنید!";
  ITEM_MARK_OF_LIFE_NAME = "علامت زندگی";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "با گرفتن سریع 100 جان، تیم خود را در نبرد حفظ\nکنید!";
  ITEM_EMBLEM_OF_LIFE_NAME = "نشان زندگی";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "با گرفتن سریع 200 جان، تیم خود را در نبرد حفظ\nکنید!";
  ITEM_SYMBOL_OF_WRATH_NAME = "نماد خشم";
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "با اضافه کردن 3 قدرت حمله به یاران نزدیک، دشمنان\nخود را عصبانی کنید";
  ITEM_MARK_OF_WRATH_NAME = "علامت خشم";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "با اضافه کردن 6 قدرت حمله به یاران نزدیک، دشمنان\nخود را عصبانی کنید";
  ITEM_EMBLEM_OF_WRATH_NAME = "نشان خشم";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "با اضافه کردن 12 قدرت حمله به یاران نزدیک، دشمنان\nخود را عصبانی کنید";
  ITEM_SYMBOL_OF_SPEED_NAME = "نماد سرعت";
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "با اضافه کردن 20 سرعت به تمامی یاران نزدیک،\nکل تیم را با خود ببرید";
  ITEM_MARK_OF_SPEED_NAME = "علامت سرعت";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "با اضافه کردن 35 سرعت به تمامی یاران نزدیک،\nکل تیم را با خود ببرید";
  ITEM_EMBLEM_OF_SPEED_NAME = "نشان سرعت";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "با اضافه کردن 50 سرعت به تمامی یاران نزدیک،\nکل تیم را با خود ببرید";
  ITEM_SYMBOL_OF_FOCUS_NAME = "نماد تمرکز";
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "با اضافه کردن 30 زمان آماده سازی، یاران خود\nرا بر نبرد متمرکز کنید";
  ITEM_MARK_OF_FOCUS_NAME = "علامت تمرکز";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "با اضافه کردن 55 زمان آماده سازی، یاران خود\nرا بر نبرد متمرکز کنید";
  ITEM_EMBLEM_OF_FOCUS_NAME = "نشان تمرکز";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "با اضافه کردن 80 زمان آماده سازی، یاران خود\nرا بر نبرد متمرکز کنید";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "معجون خورنده";
  // Combines 64 damage with a loss of 2 armour; the acid potion doubles both, to 128 and 4.
  ITEM_CORROSIVE_POTION_DESCRIPTION = "دشمنان خود را با یک معجون اسیدی ذوب کنید! 64\nصدمه نهایی و کم شدن 2 زره";
  ITEM_ACID_POTION_NAME = "معجون اسیدی";
  ITEM_ACID_POTION_DESCRIPTION = "دشمنان خود را با یک معجون اسیدی ذوب کنید! 128\nصدمه نهایی و کم شدن 4 زره";
  ITEM_ORB_OF_TREMOR_NAME = "گوی لرزش";
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "با زدن 30 صدمه به تمامی قهرمانان، مینیون ها\nو سازه های دشمن، آنها سرنگون کنید";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "گوی زمین لرزه";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "با زدن 60 صدمه به تمامی قهرمانان، مینیون ها\nو سازه های دشمن، آنها سرنگون کنید";
  ITEM_DWARVEN_BOMB_NAME = "بمب کوتوله";
  ITEM_DWARVEN_BOMB_DESCRIPTION = "مقاومت را با 50 صدمه و دور کردن دشمن، از بین\nمیبرد!";
  ITEM_GIANT_BOMB_NAME = "بمب غول";
  ITEM_GIANT_BOMB_DESCRIPTION = "مقاومت را با 100 صدمه و دور کردن دشمن، از بین\nمیبرد!";
  ITEM_REPAIR_SPELL_NAME = "افسون تعمیر";
  ITEM_REPAIR_SPELL_DESCRIPTION = "با بازگردانی 60 جان برای سازه های خود، پایگاه\nرا حفظ کنید!";
  ITEM_GREATER_REPAIR_NAME = "تعمیر بزرگ";
  ITEM_GREATER_REPAIR_DESCRIPTION = "با بازگردانی 120 جان برای سازه های خود، پایگاه\nرا حفظ کنید!";
  ITEM_EVERFROST_WAND_NAME = "گرز یخ همیشگی";
  // The wands go from 3 to 5 seconds, while the other pairs in this group double their figures.
  ITEM_EVERFROST_WAND_DESCRIPTION = "دشمنان را در راه به مدت 3 ثانیه با گرز خود متوقف\nمیکند!";
  ITEM_PERMAFROST_WAND_NAME = "گرز زمینی ";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "دشمنان را در راه به مدت 5 ثانیه با گرز خود متوقف\nمیکند!";
  ITEM_VACUUM_STAFF_NAME = "عصای خلاء";
  // The text says up to 40, so the figure is a ceiling and not a fixed hit. The void staff raises
  // it to 80.
  ITEM_VACUUM_STAFF_DESCRIPTION = "دشمنان را با این کارمندان در تله بیندازید و\nتا 40 جان به آن ها صدمه بزنید!";
  ITEM_VOID_STAFF_NAME = "عصای پوچی";
  ITEM_VOID_STAFF_DESCRIPTION = "دشمنان را با این کارمندان در تله بیندازید و\nتا 80 جان به آن ها صدمه بزنید!";

  // Item limit and the header of the level texts
  ITEM_MAX = "حداکثر. از 3 آیتم در هر مرحله";
  // Permanent here means for the length of the stage. This fits TUTO_INTERFACE_ITEM1, which tells
  // the player that equipment does not last for good.
  STATS_PERMANENT_EQUIPMENT = "دائمی در طول مرحله";
  // The same word introduces equipment in TUTO_INTERFACE_ITEM1, so rename both together.
  MENU_EQUIPMENT = "تجهیزات";
}
