#pragma once

#include "localization/LanguageTables.h"
#include "localization/Strings.h"
#include "localization/tables/StringsEN.h"

// A small Persian table for the texts the localization test scene shows, over the English table.
namespace TestPersianTable {

inline void Load() {
  StringsEN::LoadLanguage();
  Strings::CULTURE_NAME = "fa-IR";
  Strings::MENU_CHANGE_LANGUAGE = "زبان را انتخاب کنید و تأیید را بزنید\n(بازی برای تغییر زبان دوباره شروع می شود)";
  Strings::MENU_PLAY_NOW = "همین حالا بازی کن";
  Strings::MENU_OPTIONS = "تنظیمات";
  Strings::LOADING = "در حال بارگذاری";
  Strings::GOLD = "طلا";
  Strings::CRYSTALS = "کریستال";
  Strings::POPUP_OK = "تأیید";
  Strings::POPUP_CANCEL = "لغو";
}

inline void Register() { LanguageTables::Register(Language::PERSIAN, {&Load, nullptr}); }
inline void Unregister() { LanguageTables::Register(Language::PERSIAN, {}); }

}  // namespace TestPersianTable
