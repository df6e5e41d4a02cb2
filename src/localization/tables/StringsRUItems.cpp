#include "localization/tables/StringsEN.h"
#include "localization/tables/StringsRU.h"

// Eleven of the cheaper items have Russian names; every other name and every description stays English.
void StringsRU::LoadItemTexts() {
  StringsEN::LoadItemTexts();
  ITEM_FINE_ARMOR_NAME = "Хорошая броня";
  ITEM_MINOR_HEALING_NAME = "Мал. исцеление";
  ITEM_FINE_WEAPON_NAME = "Хорошее оружие";
  ITEM_FINE_BOOTS_NAME = "Хорошие сапоги";
  ITEM_MINOR_FOCUS_POTION_NAME = "Мал. зелье концентрации";
  ITEM_TELEPORT_ENGINE_NAME = "Телепорт";
  ITEM_SYMBOL_OF_CAUTION_NAME = "Символ осторожности";
  ITEM_SYMBOL_OF_LIFE_NAME = "Символ жизни";
  ITEM_SYMBOL_OF_WRATH_NAME = "Символ гнева";
  ITEM_SYMBOL_OF_SPEED_NAME = "Символ скорости";
  ITEM_SYMBOL_OF_FOCUS_NAME = "Символ концентрации";

  // The item limit and the screen titles
  ITEM_MAX = "максимум 3 пунктов за матч";
  STATS_PERMANENT_EQUIPMENT = "Permanent Equipment";
  MENU_EQUIPMENT = "снаряжение";
}
