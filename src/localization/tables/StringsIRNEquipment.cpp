/*
 * Writes the Persian names and descriptions of the equipment, from amulets, weapons and armour to
 * potions, bombs and orbs. LoadLanguage calls it while the texts are still in reading order; the
 * fields are shaped afterwards, and only then does ResetArrays have the equipment records built
 * from them.
 */
#include "localization/tables/StringsIRN.h"

// Keep the letters in the order they are read, even if an editor displays them otherwise, because
// shaping comes later and expects that order. A text changed after ResetArrays has run doesn't
// reach the records until they are built again.
void StringsIRN::LoadEquipmentTexts() {
  EQUIPMENT_BLOOD_AMULET_NAME = "طلسم خون";
  EQUIPMENT_BLOOD_AMULET_DESCRIPTION = "پوشیدن این طلسم مقاومت قهرمان را بسیار بالا میبرد";
  EQUIPMENT_LIFE_PENDANT_NAME = "گردنبند زندگی";
  EQUIPMENT_LIFE_PENDANT_DESCRIPTION = "این گردنبند به قهرمان توان بهبود مداوم در میدان نبرد را میدهد";
  EQUIPMENT_SHADOW_DAGGER_NAME = "خنجر سایه";
  EQUIPMENT_SHADOW_DAGGER_DESCRIPTION = "این سلاح های موذی به قهرمان کمک میکنند به شکار خود نزدیک شود و آن را از پا درآورد";
  EQUIPMENT_NEXUS_SWORD_NAME = "شمشیر نکسوس";
  EQUIPMENT_NEXUS_SWORD_DESCRIPTION = "تیزترین تیغه های جهان به قهرمان شما در نبرد برتری میدهند";
  EQUIPMENT_BOOTS_OF_SPEED_NAME = "چکمه سرعت";
  EQUIPMENT_BOOTS_OF_SPEED_DESCRIPTION = "این چکمه ها که ضروری هر ماجراجو هستند، قهرمانان را سریع تر حرکت میدهند";
  EQUIPMENT_SCROLL_OF_GEOMANCY_NAME = "طومار زمین شناسی";
  EQUIPMENT_SCROLL_OF_GEOMANCY_DESCRIPTION = "این طومارهای اسرارآمیز حرکت و جادوی قهرمان را سریع تر میکنند و او را به مقر فرماندهی تله پورت میکنند";
  EQUIPMENT_MANY_POINTED_CHARM_NAME = "طلسم چند پر";
  EQUIPMENT_MANY_POINTED_CHARM_DESCRIPTION = "این طلسم ها اول در مهارت ها کمک میکنند و با هر ارتقا پاداش بیشتری به قهرمان میدهند";
  EQUIPMENT_STAFF_OF_FIRE_NAME = "عصای آتش";
  EQUIPMENT_STAFF_OF_FIRE_DESCRIPTION = "این عصاها به قهرمان اجازه میدهند مهارت ها را بیشتر به کار ببرد و توپ های آتشین قوی پرتاب کند";
  EQUIPMENT_SILVER_MAIL_NAME = "زره نقره";
  EQUIPMENT_SILVER_MAIL_DESCRIPTION = "زره زنجیری آنقدر سبک که حتی شما را سریع تر حرکت میدهد";
  EQUIPMENT_SPIKE_MAIL_NAME = "زره خاردار";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "وقتی سلاح شما دیگر کافی نیست، میتوانید این را بپوشید و روز دشمنانتان را بدتر کنید";
  EQUIPMENT_PLATE_MAIL_NAME = "زره صفحه ای";
  EQUIPMENT_PLATE_MAIL_DESCRIPTION = "ضخیم ترین و محکم ترین زرهی که با پول نمیتوان خرید";
  EQUIPMENT_MINOR_HEALING_NAME = "بازیابی کم جان";
  // Amounts and times are fixed digits without placeholders, so a change in game balance needs an
  // edit here. This item gives 30 health over 10 seconds, about 3 a second; the stronger one below
  // gives 80, about 8 a second.
  EQUIPMENT_MINOR_HEALING_DESCRIPTION = "در عرض 10 ثانیه، 30 جان میدهد";
  EQUIPMENT_HEALING_NAME = "بازیابی جان";
  EQUIPMENT_HEALING_DESCRIPTION = "در عرض 10 ثانیه، 80 جان میدهد";
  EQUIPMENT_TOWNGATE_NAME = "دروازه شهر";
  // This one leads to the base only, while the teleport engine below reaches any place within its
  // range.
  EQUIPMENT_TOWNGATE_DESCRIPTION = "قهرمان شما را به پایگاه تله پورت میکند";
  EQUIPMENT_TELEPORT_ENGINE_NAME = "موتور تله پورت";
  EQUIPMENT_TELEPORT_ENGINE_DESCRIPTION = "قهرمان شما را به هر جایی در محدوده تله پورت میکند";
  EQUIPMENT_CORROSIVE_POTION_NAME = "معجون خورنده";
  // The line break is set by hand. The acid potion doubles both numbers, from 30 damage and 2
  // armour to 60 and 4.
  EQUIPMENT_CORROSIVE_POTION_DESCRIPTION = "به مرور زمان، 30 صدمه میزند و 2 زره را در محدوده\nکم میکند.";
  EQUIPMENT_ACID_POTION_NAME = "معجون اسیدی";
  EQUIPMENT_ACID_POTION_DESCRIPTION = "به مرور زمان، 60 صدمه میزند و 4 زره را در محدوده\nکم میکند";
  EQUIPMENT_DWARVEN_BOMB_NAME = "بمب کوتوله";
  EQUIPMENT_DWARVEN_BOMB_DESCRIPTION = "20 صدمه میزند و دشمنان را به کنار منطقه پرتاب\nمیکند.";
  EQUIPMENT_GIANT_BOMB_NAME = "بمب غول";
  EQUIPMENT_GIANT_BOMB_DESCRIPTION = "60 صدمه میزند و دشمنان را به کنار منطقه پرتاب\nمیکند";
  EQUIPMENT_ORB_OF_TREMOR_NAME = "گوی لرزش";
  // The text expressly counts structures among the targets, which the bomb texts don't do.
  EQUIPMENT_ORB_OF_TREMOR_DESCRIPTION = "در عرض 5 ثانیه، به تمامی دشمنان، حتی سازه ها،\n10 صدمه میزند";
  EQUIPMENT_ORB_OF_EARTHQUAKE_NAME = "گوی زمین لرزه";
  EQUIPMENT_ORB_OF_EARTHQUAKE_DESCRIPTION = "در عرض 5 ثانیه، به تمامی دشمنان، حتی سازه ها،\n30 صدمه میزند";
}
