/*
 * Sets the Chinese names and descriptions of the equipment pieces by plain assignments that do not
 * depend on one another. Down to the plate mail the descriptions repeat the hints of the older
 * item cards in kItemArrayNamesAndHints, except for the spike mail, which has no card there; the
 * consumables after it have wording of their own. The figures are part of the text, so a changed
 * game value does not reach them by itself.
 */
#include "localization/tables/StringsCN.h"

// The equipment pieces carry the names of the older item cards (the amulet's, the staff's and the acid
// potion's differ a little).
void StringsCN::LoadEquipmentTexts() {
  EQUIPMENT_BLOOD_AMULET_NAME = "群体恢复药剂 护身符";
  EQUIPMENT_BLOOD_AMULET_DESCRIPTION = "佩戴这个护身符能大大提高英雄的韧性";
  EQUIPMENT_LIFE_PENDANT_NAME = "生命吊坠";
  EQUIPMENT_LIFE_PENDANT_DESCRIPTION = "这个吊坠能让英雄在战场上持续回复生命";
  EQUIPMENT_SHADOW_DAGGER_NAME = "暗影匕首";
  EQUIPMENT_SHADOW_DAGGER_DESCRIPTION = "这种阴险的武器能帮助英雄接近并猎杀猎物";
  EQUIPMENT_NEXUS_SWORD_NAME = "魔枢之刃";
  EQUIPMENT_NEXUS_SWORD_DESCRIPTION = "多元宇宙中最锋利的刀刃让你的英雄在战斗中占得先机";
  EQUIPMENT_BOOTS_OF_SPEED_NAME = "速度之靴";
  EQUIPMENT_BOOTS_OF_SPEED_DESCRIPTION = "冒险者的必备品，这双靴子能让英雄移动得更快";
  EQUIPMENT_SCROLL_OF_GEOMANCY_NAME = "风水卷轴";
  EQUIPMENT_SCROLL_OF_GEOMANCY_DESCRIPTION = "这些神秘的卷轴能让英雄更快地移动和施法，还能把他传送回自己的基地";
  EQUIPMENT_MANY_POINTED_CHARM_NAME = "宝石手链";
  EQUIPMENT_MANY_POINTED_CHARM_DESCRIPTION = "这些手链起初有助于使用技能，每次强化还会给英雄带来额外加成";
  EQUIPMENT_STAFF_OF_FIRE_NAME = "火焰法杖";
  EQUIPMENT_STAFF_OF_FIRE_DESCRIPTION = "这些法杖能让英雄更频繁地施放技能，还能投掷强力火球";
  EQUIPMENT_SILVER_MAIL_NAME = "银质盔甲";
  EQUIPMENT_SILVER_MAIL_DESCRIPTION = "一套轻盈的锁子甲，穿上它甚至能让你移动得更快";
  EQUIPMENT_SPIKE_MAIL_NAME = "尖刺盔甲";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "当武器还不够用时，穿上它让敌人的日子更难过";
  EQUIPMENT_PLATE_MAIL_NAME = "强化重甲";
  EQUIPMENT_PLATE_MAIL_DESCRIPTION = "金钱买不到的最厚重、最坚固的盔甲";
  EQUIPMENT_MINOR_HEALING_NAME = "轻微治愈";
  // 30 points over 10 seconds are 3 per second; the next potion gives 80 in the same time, or 8
  // per second. The older cards state 50 and 100 points without a duration, so the texts of the
  // two sets are not interchangeable.
  EQUIPMENT_MINOR_HEALING_DESCRIPTION = "10秒内回复30点生命值";
  EQUIPMENT_HEALING_NAME = "治愈";
  EQUIPMENT_HEALING_DESCRIPTION = "10秒内回复80点生命值";
  EQUIPMENT_TOWNGATE_NAME = "回城卷轴";
  EQUIPMENT_TOWNGATE_DESCRIPTION = "将你的英雄传送回基地";
  EQUIPMENT_TELEPORT_ENGINE_NAME = "传送卷轴";
  EQUIPMENT_TELEPORT_ENGINE_DESCRIPTION = "将你的英雄传送到范围内的任意地点";
  EQUIPMENT_CORROSIVE_POTION_NAME = "腐蚀药水";
  EQUIPMENT_CORROSIVE_POTION_DESCRIPTION = "在一片区域内持续造成30点伤害，并降低2点护甲";
  EQUIPMENT_ACID_POTION_NAME = "酸性药水";
  // Twice the corrosive potion on both counts: 60 damage against 30, and 4 armour against 2.
  EQUIPMENT_ACID_POTION_DESCRIPTION = "在一片区域内持续造成60点伤害，并降低4点护甲";
  EQUIPMENT_DWARVEN_BOMB_NAME = "矮人炸弹";
  EQUIPMENT_DWARVEN_BOMB_DESCRIPTION = "造成20点伤害，并把敌人炸到区域边缘";
  EQUIPMENT_GIANT_BOMB_NAME = "巨型炸弹";
  EQUIPMENT_GIANT_BOMB_DESCRIPTION = "造成60点伤害，并把敌人炸到区域边缘";
  EQUIPMENT_ORB_OF_TREMOR_NAME = "震颤宝珠";
  EQUIPMENT_ORB_OF_TREMOR_DESCRIPTION = "Deals 10 damage to all enemies, even structures, over 5 seconds 5秒对所有敌人造成10伤害和建筑物";
  EQUIPMENT_ORB_OF_EARTHQUAKE_NAME = "地震宝珠";
  EQUIPMENT_ORB_OF_EARTHQUAKE_DESCRIPTION = "5秒内对所有敌人，包括建筑物，造成30点伤害";
}
