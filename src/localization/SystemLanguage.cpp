/*
 * Turns the process environment into a starting text table in three steps: environment variable to
 * locale name, locale name to SystemLanguage, SystemLanguage to Language. The functions keep no
 * state.
 */
#include "localization/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // The cast matters: tolower is undefined for negative values, which a plain char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

SystemLanguage ChineseVariant(std::string_view rest) {
  // The rest may still carry a codeset, as in "TW.UTF-8", so only its start is compared. With a
  // script first, as in "Hant_HK", the script decides.
  const std::string region = LowerCase(rest);
  if (region.starts_with("tw") || region.starts_with("hk") || region.starts_with("mo") ||
      region.starts_with("hant")) {
    return SystemLanguage::ChineseTraditional;
  }
  if (region.starts_with("cn") || region.starts_with("sg") || region.starts_with("hans")) {
    return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string code = LowerCase(locale.substr(0, end));
  // "C.UTF-8" is cut to "c" and ends here.
  if (code.empty() || code == "c" || code == "posix") return SystemLanguage::Unknown;
  if (code == "ar") return SystemLanguage::Arabic;
  if (code == "zh") {
    // Only "_" or "-" introduces a region; "zh.UTF-8" stays plain Chinese.
    const bool hasRegion = end != std::string_view::npos && (locale[end] == '_' || locale[end] == '-');
    return hasRegion ? ChineseVariant(locale.substr(end + 1)) : SystemLanguage::Chinese;
  }
  if (code == "en") return SystemLanguage::English;
  if (code == "fr") return SystemLanguage::French;
  if (code == "de") return SystemLanguage::German;
  if (code == "ja") return SystemLanguage::Japanese;
  if (code == "ko") return SystemLanguage::Korean;
  if (code == "pt") return SystemLanguage::Portuguese;
  if (code == "ru") return SystemLanguage::Russian;
  if (code == "es") return SystemLanguage::Spanish;
  return SystemLanguage::Other;
}

SystemLanguage CurrentSystemLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, but the first filled one decides, even if it gives
    // Unknown.
    if (value && *value) return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

Language LanguageForSystem(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Arabic: return Language::PERSIAN;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return Language::CHINESE;
    case SystemLanguage::French: return Language::FRENCH;
    case SystemLanguage::German: return Language::GERMAN;
    case SystemLanguage::Japanese: return Language::JAPANESE;
    case SystemLanguage::Korean: return Language::KOREAN;
    case SystemLanguage::Portuguese: return Language::PTBR;
    case SystemLanguage::Russian: return Language::RUSSIAN;
    case SystemLanguage::Spanish: return Language::SPANISH;
    // Takes English, Unknown and Other.
    default: return Language::ENGLISH;
  }
}
