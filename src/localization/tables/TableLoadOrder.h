#pragma once

#include <optional>

#include "localization/StringsRecordBuilder.h"

// The sections of one language table and how its records differ from the English ones.
struct TableSections {
  void (*identity)();   // CULTURE_NAME and ABOUT
  void (*general)();
  void (*statNames)();  // the 42 SKILL_EFFECT_ labels
  void (*skills)();     // skill names and descriptions (the Giant, Barbarian and R77 hero texts among them)
  void (*heroes)();     // the other hero names and descriptions
  void (*match)();
  void (*maps)();
  void (*items)();      // item texts, ITEM_MAX, STATS_PERMANENT_EQUIPMENT, MENU_EQUIPMENT
  void (*equipment)();
  void (*menus)();      // ERROR to GAMECENTER_ASK_LOGIN
  void (*popups)();     // POPUP_FREE_CRYSTAL to the end; may be null when `menus` writes them
  ItemRecordOptions itemOptions;
  NameTableTexts names;
};

// Runs a table's sections in the order every table keeps: the stat labels before every stat array,
// Alice's copies after their sources, every hero field before the one SetHeroStrings, and each text
// before the records that take it.
void LoadInOrder(const TableSections& sections);
