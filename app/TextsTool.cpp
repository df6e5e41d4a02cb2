// brightmarch-texts NAME...: loads each named language into an empty text store in turn and prints the
// store as JSON, keyed by the language's name. An unknown name exits with 2 before anything is loaded.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Constants.h"
#include "localization/AboutInfo.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "localization/TextStoreDump.h"

namespace {

// Returned for an unknown name as well as for an empty argument list.
constexpr int kBadArgumentsExit = 2;

// The match is exact, including case; no match gives nullopt.
std::optional<Language> LanguageNamed(std::string_view name) {
  for (const LanguageInfo& info : kLanguagesInFlagOrder)
    if (info.name == name) return info.language;
  return std::nullopt;
}

std::string KnownNames() {
  std::string names;
  // The separator is left out while the list is still empty, so no space leads.
  for (const LanguageInfo& info : kLanguagesInFlagOrder) names += (names.empty() ? "" : " ") + std::string(info.name);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<std::string, Language>> languages;
  for (int i = 1; i < argc; ++i) {
    const std::optional<Language> language = LanguageNamed(argv[i]);
    if (!language) {
      std::fprintf(stderr, "brightmarch-texts: unknown language '%s' (known: %s)\n", argv[i], KnownNames().c_str());
      return kBadArgumentsExit;
    }
    // Order and repeats are kept; a repeated name is loaded again and overwrites its own entry.
    languages.emplace_back(argv[i], *language);
  }
  if (languages.empty()) {
    std::fprintf(stderr, "Usage: brightmarch-texts NAME...\n  NAME: %s\n", KnownNames().c_str());
    return kBadArgumentsExit;
  }

  // Both sources are set before the first table runs.
  AboutInfo::SetStagesVersionSource([] { return Constants::STAGES_VERSION; });
  AboutInfo::SetGameRevisionSource([] { return Constants::GAME_REVISION; });
  Engine::OrderedJson output = Engine::OrderedJson::object();
  for (const auto& [name, language] : languages) {
    // The language is chosen before its table is run, and the store is dumped inside the loop
    // because the next pass replaces its contents.
    LanguageLoader::SetLanguage(language);
    LanguageLoader::RunTable(language, false);
    output[name] = TextStoreDump::ToJson();
  }
  std::printf("%s\n", output.dump(2).c_str());
  return 0;
}
