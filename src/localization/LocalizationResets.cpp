/*
 * Registers, group by group, how the localization's process-wide state goes back to its start. The
 * text store and the list selection are restored from values kept when the constants below were
 * built; the other groups go through the setters or reset functions of their own classes.
 */
#include "localization/LocalizationResets.h"

#include "localization/AboutInfo.h"
#include "localization/ContactInfo.h"
#include "localization/LanguageLoader.h"
#include "localization/LanguageOption.h"
#include "localization/LanguageSwitch.h"
#include "localization/LanguageTables.h"
#include "localization/Strings.h"

namespace {

// Every field of the text store is null until a language table fills it.
const auto kStore = Engine::ProcessResets::StartValues()
#define STRINGS_TEXT(name) .Keep(Strings::name)
#define STRINGS_STAT_ARRAY(name) .Keep(Strings::name)
#include "localization/StringKeys.inc"
#undef STRINGS_TEXT
#undef STRINGS_STAT_ARRAY
                        .Keep(Strings::HERO_STRINGS)
                        .Keep(Strings::HERO_STRINGS_ID)
                        .Keep(Strings::MAP_DESCRIPTIONS)
                        .Keep(Strings::ITEM_DESCRIPTIONV2)
                        .Keep(Strings::ITEM_DESCRIPTION)
                        .Keep(Strings::EQUIPMENT_DESCRIPTION)
                        .Keep(Strings::CHEST_NAMES)
                        .Keep(Strings::ARENA_NAMES);

// Keeps index 0 and no pending change, the values both fields are initialised with.
const auto kStart = Engine::ProcessResets::StartValues()
                        .Keep(LanguageOption::indexOfActiveLanguage)
                        .Keep(LanguageOption::changedLanguage);

}  // namespace

void RegisterLocalizationResets(Engine::ProcessResets& resets) {
  // This empties the texts and loads no table, so a language table has to run again before labels
  // are filled.
  resets.Register("Localization.Strings", [] { kStore.Restore(); })
      .Register("Localization.Loader",
                [] {
                  // Set while the listener is still attached, so whoever follows the language
                  // hears of the return to English; ResetHooks then drops the listener. In the
                  // opposite order it would keep the old language.
                  LanguageLoader::SetLanguage(Language::ENGLISH);
                  LanguageLoader::ResetHooks();
                  LanguageLoader::SetDebugOutput(false);
                })
      .Register("Localization.Tables", &LanguageTables::Reset)
      .Register("Localization.SceneLoader", [] { LanguageSwitch::SetSceneLoader(nullptr); })
      .Register("Localization.AboutSources",
                [] {
                  // A null source takes out whatever function was set, so none from an earlier run
                  // is called.
                  AboutInfo::SetStagesVersionSource(nullptr);
                  AboutInfo::SetGameRevisionSource(nullptr);
                })
      .Register("Localization.Contacts", &ContactInfo::Reload)
      .Register("Localization.Statics", [] { kStart.Restore(); });
}
