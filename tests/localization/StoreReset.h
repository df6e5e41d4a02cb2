#pragma once

#include "localization/Strings.h"

// Puts the text store back to its process-start state (every field null), so each test starts empty.
inline void ResetStore() {
#define STRINGS_TEXT(name) Strings::name = Text();
#define STRINGS_STAT_ARRAY(name) Strings::name = nullptr;
#include "localization/StringKeys.inc"
#undef STRINGS_TEXT
#undef STRINGS_STAT_ARRAY
  Strings::HERO_STRINGS = nullptr;
  Strings::HERO_STRINGS_ID = nullptr;
  Strings::MAP_DESCRIPTIONS = nullptr;
  Strings::ITEM_DESCRIPTIONV2 = nullptr;
  Strings::ITEM_DESCRIPTION = nullptr;
  Strings::EQUIPMENT_DESCRIPTION = nullptr;
  Strings::CHEST_NAMES = nullptr;
  Strings::ARENA_NAMES = nullptr;
}
