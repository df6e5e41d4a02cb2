#pragma once

#include "core/Singleton.h"
#include "localization/Language.h"
#include "localization/SystemLanguage.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class GameObject;
class UILabel;
}
class FontSelector;

// The start-up scene's language step: the saved choice once a start-up has completed, else the
// system language, remembered in the profile; then the loading label in the chosen language.
// Without one in the scene nothing is loaded, and the text store keeps what it has.
class SplashLoadLanguage : public Vantiry::Singleton<SplashLoadLanguage> {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  Engine::Routine FirstLoad();
  Engine::Routine FirstLoad(SystemLanguage systemLanguage);

  // Runs the table of the first saved flag that is 1 (else of the current language), the
  // Persian pass where due, and the font switch.
  static void LoadLanguage();

  // The first load's choice for a run that starts in a scene without this component: the saved
  // language once one has been chosen, else the system's, remembered; then its table as above.
  static void LoadStartLanguage(SystemLanguage systemLanguage);

  // Each sets the language, saves its flag as 1 (other flags untouched) and calls LoadLanguage.
  void LoadEnglish();
  void LoadPortuguese();
  void LoadRussian();
  void LoadChinese();
  void LoadJapanese();
  void LoadFrench();
  void LoadSpanish();
  void LoadGerman();
  void LoadKorean();
  void LoadPersian();

  Engine::Ref<Engine::GameObject> multilanguageGroup;
  Engine::Ref<Engine::GameObject> blackScreenMultiLanguage;
  Engine::Ref<Engine::UILabel> loadingText;
  Engine::Ref<FontSelector> loadingTextFontSelector;

 private:
  void LoadChosen(Language language);
  void HideLanguageChoice();
  static void RunSavedLanguage();
  Engine::Routine ShowLoadingText();
};
