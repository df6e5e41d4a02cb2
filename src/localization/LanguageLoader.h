#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "localization/Language.h"
#include "localization/SystemLanguage.h"

// Chooses the language table at start-up, remembers the choice in the profile, runs the Persian
// shaping pass and tells the fonts to follow. The start-up scene's component drives it (its first
// load, the loading label and the hidden language buttons are the component's); the options screen
// uses SwitchLanguage.
class LanguageLoader {
 public:
  // Turns one text (possibly several lines) into its right-to-left display form.
  using Shaper = std::function<std::string(std::string_view)>;

  static Language language();
  static void SetLanguage(Language language);

  // First step of the start-up: the saved choice once a start-up has completed, else the system language.
  static void FirstLoad();
  static void FirstLoad(SystemLanguage systemLanguage);

  // Runs the table of the first saved flag that is 1 (else of the current language), the Persian pass
  // where due, and the font switch.
  static void LoadLanguage();

  // Each sets the language, saves its flag as 1 (other flags untouched) and calls LoadLanguage.
  static void LoadEnglish();
  static void LoadPortuguese();
  static void LoadRussian();
  static void LoadChinese();
  static void LoadJapanese();
  static void LoadFrench();
  static void LoadSpanish();
  static void LoadGerman();
  static void LoadKorean();
  static void LoadPersian();
  static void LoadChosen(Language language);

  // The options screen's switch: clears the ten flags, runs the table with the Persian pass (no debug
  // output), saves the new flag and switches the fonts. Reloading the menu scene is the caller's.
  static void SwitchLanguage(Language language);

  // The table of `language` and, for Persian, the shaping pass and the rebuilt records. A language
  // without a table loads English and says so in the log.
  static void RunTable(Language language, bool debugOutput);

  // By default the Arabic-script shaper (changing texts only while Persian is active) and the font
  // manager's SetWidgetFont; ResetHooks puts both back.
  static void SetPersianShaper(Shaper shaper);
  static void SetFontSwitch(std::function<void()> switchFonts);
  static void ResetHooks();
  static void SetDebugOutput(bool enabled);

  static std::string ProfileKey(std::string_view key);  // the profile prefix and the key

 private:
  static void ShapePersianTexts(bool debugOutput);
  static void SaveFlag(std::string_view key, int value);
};
