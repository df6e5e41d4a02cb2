#pragma once

#include <string_view>

#include "localization/Language.h"

// The device's language, as far as the choice of a text table needs it.
enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Other,
};

// From a POSIX locale name such as "pt_BR.UTF-8", "zh_TW" or "de_DE@euro".
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

// The language of the process environment: LC_ALL, then LC_MESSAGES, then LANG.
SystemLanguage CurrentSystemLanguage();

// The table a fresh install starts with: Arabic picks Persian; a language without a table, English.
Language LanguageForSystem(SystemLanguage language);
