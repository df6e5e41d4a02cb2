/*
 * Ties the component names used in scene files to their C++ types, so that a scene can create them
 * by name. Two of the types also expose a method by name, for the buttons that call it.
 */
#include "localization/LocalizationComponents.h"

#include "localization/FontManager.h"
#include "localization/FontResolutionManager.h"
#include "localization/FontSelector.h"
#include "localization/LanguageFonts.h"
#include "localization/LanguageListConfirm.h"
#include "localization/LanguageMenu.h"
#include "localization/LanguageOption.h"
#include "localization/QZLocalize.h"
#include "localization/SplashLoadLanguage.h"
#include "platform/engine/ComponentRegistry.h"

// Each string equals its class name today, but the scene files depend on the string: a class
// renamed in code has to keep the old one here.
void RegisterLocalizationComponents(Engine::ComponentRegistry& registry) {
  registry.Register<QZLocalize>("QZLocalize");
  registry.Register<LanguageMenu>("LanguageMenu");
  // The button binding refers to the method by this string, so it too must stay when the method is
  // renamed.
  registry.Register<LanguageListConfirm>("LanguageListConfirm").Method("Confirm", &LanguageListConfirm::Confirm);
  registry.Register<LanguageOption>("LanguageOption").Method("SelectLanguage", &LanguageOption::SelectLanguage);
  registry.Register<FontManager>("FontManager");
  registry.Register<FontSelector>("FontSelector");
  registry.Register<FontResolutionManager>("FontResolutionManager");
  registry.Register<SplashLoadLanguage>("SplashLoadLanguage");
  registry.Register<LanguageFonts>("LanguageFonts");
  // The second type argument names the base class, whose fields and Reflect these types share.
  registry.Register<LanguagesFontCN, LanguageFonts>("LanguagesFontCN");
  registry.Register<LanguagesFontDE, LanguageFonts>("LanguagesFontDE");
  registry.Register<LanguagesFontEN, LanguageFonts>("LanguagesFontEN");
  registry.Register<LanguagesFontIRN, LanguageFonts>("LanguagesFontIRN");
  registry.Register<LanguagesFontJP, LanguageFonts>("LanguagesFontJP");
  registry.Register<LanguagesFontKR, LanguageFonts>("LanguagesFontKR");
  registry.Register<LanguagesFontRU, LanguageFonts>("LanguagesFontRU");
}
