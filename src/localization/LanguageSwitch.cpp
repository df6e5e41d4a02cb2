/*
 * Turns the choice recorded by LanguageOption into a language change followed by a scene load.
 */
#include "localization/LanguageSwitch.h"

#include <utility>

#include "localization/LanguageLoader.h"
#include "localization/LanguageOption.h"
#include "platform/engine/SceneManager.h"

namespace {
LanguageSwitch::SceneLoader& Loader() {
  static LanguageSwitch::SceneLoader loader;
  return loader;
}
}  // namespace

void LanguageSwitch::SwitchTo(Language language, const std::string& scene) {
  // Runs before the load, so the new scene's labels find the new texts when they fill themselves.
  LanguageLoader::SwitchLanguage(language);
  if (Loader()) {
    Loader()(scene);
  } else {
    Engine::SceneManager::LoadScene(scene);
  }
}

bool LanguageSwitch::ConfirmSelection(const std::string& scene) {
  const int index = LanguageOption::indexOfActiveLanguage;
  if (!LanguageOption::changedLanguage || index < 0 || index >= kLanguageCount) return false;
  // Cleared first, so another confirm returns false until a different language is picked.
  LanguageOption::changedLanguage = false;
  // The index is a list position, not an enum number: 4 gives SPANISH, whose enum number is 5.
  SwitchTo(LanguageOption::kListOrder[index], scene);
  return true;
}

void LanguageSwitch::SetSceneLoader(SceneLoader loader) { Loader() = std::move(loader); }
