#pragma once

#include <functional>
#include <string>

#include "core/SceneNames.h"
#include "localization/Language.h"

// The options screen's language change, end to end: the table (with the Persian pass), the saved
// flags, the fonts, and the reload of the menu scene, whose labels then fill themselves anew.
class LanguageSwitch {
 public:
  using SceneLoader = std::function<void(const std::string& scene)>;

  static void SwitchTo(Language language, const std::string& scene = kMenuSceneName);
  // The confirm of the language list: switches to the selected item's language when it differs from
  // the active one; false when nothing changed.
  static bool ConfirmSelection(const std::string& scene = kMenuSceneName);

  // How the scene is reloaded (the loading screen's load); empty loads the scene directly.
  static void SetSceneLoader(SceneLoader loader);
};
