#include "localization/tables/StringsEN.h"
#include "localization/tables/StringsCN.h"

// The items of the item screens have Chinese names; every other name and every description stays English.
void StringsCN::LoadItemTexts() {
  StringsEN::LoadItemTexts();
  ITEM_NEXUS_SWORD_NAME = "魔枢之刃";
  ITEM_BOOTS_OF_SPEED_NAME = "速度之靴";
  ITEM_BLOOD_AMULET_NAME = "血滴子护身符";
  ITEM_MANY_POINTED_CHARM_NAME = "宝石手链";
  ITEM_SILVER_MAIL_NAME = "银质盔甲";
  ITEM_PLATE_MAIL_NAME = "强化重甲";
  ITEM_FINE_ARMOR_NAME = "普通护甲";
  ITEM_MINOR_HEALING_NAME = "轻微治愈";
  ITEM_FINE_WEAPON_NAME = "普通武器";
  ITEM_FINE_BOOTS_NAME = "普通战靴";
  ITEM_MINOR_FOCUS_POTION_NAME = "强化专注药水";
  ITEM_TELEPORT_ENGINE_NAME = "传送卷轴";
  ITEM_SYMBOL_OF_CAUTION_NAME = "重甲";
  ITEM_SYMBOL_OF_LIFE_NAME = "群体恢复药剂";
  ITEM_SYMBOL_OF_WRATH_NAME = "愤怒之刃";
  ITEM_SYMBOL_OF_SPEED_NAME = "加速之靴";
  ITEM_SYMBOL_OF_FOCUS_NAME = "专注药剂";

  // The item limit and the screen titles
  ITEM_MAX = "最高的每场比赛3项";
  STATS_PERMANENT_EQUIPMENT = "永久在比赛期间";
  MENU_EQUIPMENT = "设备";
}
