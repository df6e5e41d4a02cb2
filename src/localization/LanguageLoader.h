#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "localization/Language.h"

// The active language and what both the start-up scene's SplashLoadLanguage and the options
// screen's switch do with it: run a language's table with the Persian shaping pass, keep the
// profile's language flags, and tell the fonts to follow.
class LanguageLoader {
 public:
  // Turns one text (possibly several lines) into its right-to-left display form.
  using Shaper = std::function<std::string(std::string_view)>;

  static Language language();
  static void SetLanguage(Language language);
  // Told the language at once and at every later SetLanguage (the game-wide copy of the language
  // follows it); ResetHooks drops it.
  static void SetLanguageListener(std::function<void(Language)> listener);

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
  static bool debugOutput();
  static void SwitchFonts();

  static std::string ProfileKey(std::string_view key);  // the profile prefix and the key
  static void SaveFlag(std::string_view key, int value);

 private:
  static void ShapePersianTexts(bool debugOutput);
};
