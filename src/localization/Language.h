#pragma once

#include <array>
#include <string_view>

// The text languages, numbered as the saved profile and the options screen know them.
enum class Language : int {
  ENGLISH = 0,
  PTBR = 1,
  RUSSIAN = 2,
  CHINESE = 3,
  FRENCH = 4,
  SPANISH = 5,
  JAPANESE = 6,
  KOREAN = 7,
  GERMAN = 8,
  PERSIAN = 9,
};

constexpr int kLanguageCount = 10;

struct LanguageInfo {
  Language language;
  std::string_view name;         // "ENGLISH"
  std::string_view cultureCode;  // "en-US"
  std::string_view flagKey;      // the profile flag, 1 = chosen ("_englishLanguage")
};

// In the order the loader reads the saved flags: the first flag that is 1 wins.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguagesInFlagOrder = {{
    {Language::ENGLISH, "ENGLISH", "en-US", "_englishLanguage"},
    {Language::PTBR, "PTBR", "pt-BR", "_portugueseLanguage"},
    {Language::RUSSIAN, "RUSSIAN", "ru-RU", "_russianLanguage"},
    {Language::CHINESE, "CHINESE", "zh-CN", "_chineseLanguage"},
    {Language::JAPANESE, "JAPANESE", "ja-JP", "_japaneseLanguage"},
    {Language::FRENCH, "FRENCH", "fr-FR", "_frenchLanguage"},
    {Language::SPANISH, "SPANISH", "es-ES", "_spanishLanguage"},
    {Language::GERMAN, "GERMAN", "de-DE", "_germanLanguage"},
    {Language::KOREAN, "KOREAN", "ko-KR", "_koreanLanguage"},
    {Language::PERSIAN, "PERSIAN", "fa-IR", "_persianLanguage"},
}};

constexpr const LanguageInfo& InfoOf(Language language) {
  for (const LanguageInfo& info : kLanguagesInFlagOrder) {
    if (info.language == language) return info;
  }
  return kLanguagesInFlagOrder[0];
}

// 1 once a start-up has completed; from then on the saved flags choose the language.
constexpr std::string_view kChosenLanguageKey = "_chosenLanguage";
