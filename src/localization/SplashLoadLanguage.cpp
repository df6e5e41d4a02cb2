/*
 * Chooses the start-up language, runs its text table and then shows the loading label. Choosing
 * and loading meet in the profile: a choice sets the loader's language and saves a flag, and
 * RunSavedLanguage scans the flags to decide which table runs. Both the coroutine and the static
 * LoadStartLanguage end there. The label is filled last because its text comes from the store that
 * the table writes.
 */
#include "localization/SplashLoadLanguage.h"

#include <exception>
#include <string>

#include "localization/FontSelector.h"
#include "localization/LanguageLoader.h"
#include "localization/LanguageTables.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr std::string_view kContext = "SplashLoadLanguage";

int ReadProfileInt(std::string_view key) {
  // A key that was never saved reads as 0, the same as a cleared flag.
  return Engine::PlayerPrefs::GetInt(LanguageLoader::ProfileKey(key), 0);
}

}  // namespace

void SplashLoadLanguage::Reflect(Engine::Reflector& reflector) {
  reflector.Field("multilanguageGroup", multilanguageGroup);
  reflector.Field("blackScreenMultiLanguage", blackScreenMultiLanguage);
  reflector.Field("loadingText", loadingText);
  reflector.Field("loadingTextFontSelector", loadingTextFontSelector);
}

void SplashLoadLanguage::Awake() {
  Singleton::Awake();
  HideLanguageChoice();
}

void SplashLoadLanguage::HideLanguageChoice() {
  if (multilanguageGroup) multilanguageGroup->SetActive(false);
  if (blackScreenMultiLanguage) blackScreenMultiLanguage->SetActive(false);
}

Engine::Routine SplashLoadLanguage::FirstLoad() { return FirstLoad(CurrentSystemLanguage()); }

Engine::Routine SplashLoadLanguage::FirstLoad(SystemLanguage systemLanguage) {
  if (!instance()) co_return;
  // The start-up goes on without its language rather than stop here: the store keeps its texts.
  try {
    if (ReadProfileInt(kChosenLanguageKey) != 0) {
      LoadLanguage();
    } else {
      LoadChosen(LanguageForSystem(systemLanguage));
      HideLanguageChoice();
    }
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("the first language could not be loaded: ") + error.what(), kContext);
  }
  // Stands outside the try, so the label also comes up after a failed load, with whatever text
  // LOADING then holds.
  co_await ShowLoadingText();
}

Engine::Routine SplashLoadLanguage::ShowLoadingText() {
  // The component may go with its scene while the routine waits: every step after a wait asks.
  const Engine::Ref<SplashLoadLanguage> self(this);
  if (!loadingText) {
    co_await Engine::NextFrame{};
    co_return;
  }
  if (loadingTextFontSelector) loadingTextFontSelector->SetEnabled(true);
  co_await Engine::WaitForSecondsRealtime{0.1f};
  // From here on the fields are reached through self, and self is tested first so that no field of
  // a destroyed component is read.
  if (!self || !self->loadingText) {
    co_await Engine::NextFrame{};
    co_return;
  }
  // The text is set one frame before the label is enabled, so the label is not switched on with
  // its earlier text.
  self->loadingText->SetText(Strings::LOADING.str() + "...");
  co_await Engine::NextFrame{};
  if (self && self->loadingText) self->loadingText->SetEnabled(true);
  co_await Engine::NextFrame{};
}

void SplashLoadLanguage::LoadLanguage() {
  SplashLoadLanguage* component = instance();
  if (!component) return;
  component->HideLanguageChoice();
  RunSavedLanguage();
}

void SplashLoadLanguage::LoadStartLanguage(SystemLanguage systemLanguage) {
  // Needs no instance and hides nothing. There is no catch here, unlike in FirstLoad, so an
  // exception from the table reaches the caller.
  if (ReadProfileInt(kChosenLanguageKey) == 0) {
    const Language language = LanguageForSystem(systemLanguage);
    LanguageLoader::SetLanguage(language);
    LanguageLoader::SaveFlag(InfoOf(language).flagKey, 1);
  }
  RunSavedLanguage();
}

void SplashLoadLanguage::RunSavedLanguage() {
  for (const LanguageInfo& info : kLanguagesInFlagOrder) {
    // The scan stops at the first flag in list order that is exactly 1. With none at 1, the
    // loader's current language stays.
    if (ReadProfileInt(info.flagKey) == 1) {
      LanguageLoader::SetLanguage(info.language);
      break;
    }
  }
  // Read once, so the table run and the log line below go by the same value.
  const bool debugOutput = LanguageLoader::debugOutput();
  LanguageLoader::RunTable(LanguageLoader::language(), debugOutput);
  LanguageLoader::SwitchFonts();
  if (debugOutput) {
    Engine::Debug::LogError("Language Loaded: " + std::string(InfoOf(LanguageLoader::language()).name), kContext);
  }
}

void SplashLoadLanguage::LoadChosen(Language language) {
  LanguageLoader::SetLanguage(language);
  // The flag must be saved before LoadLanguage, which finds its language through the saved flags.
  LanguageLoader::SaveFlag(InfoOf(language).flagKey, 1);
  LoadLanguage();
}

void SplashLoadLanguage::LoadEnglish() { LoadChosen(Language::ENGLISH); }
void SplashLoadLanguage::LoadPortuguese() { LoadChosen(Language::PTBR); }
void SplashLoadLanguage::LoadRussian() { LoadChosen(Language::RUSSIAN); }
void SplashLoadLanguage::LoadChinese() { LoadChosen(Language::CHINESE); }
void SplashLoadLanguage::LoadJapanese() { LoadChosen(Language::JAPANESE); }
void SplashLoadLanguage::LoadFrench() { LoadChosen(Language::FRENCH); }
void SplashLoadLanguage::LoadSpanish() { LoadChosen(Language::SPANISH); }
void SplashLoadLanguage::LoadGerman() { LoadChosen(Language::GERMAN); }
void SplashLoadLanguage::LoadKorean() { LoadChosen(Language::KOREAN); }
void SplashLoadLanguage::LoadPersian() { LoadChosen(Language::PERSIAN); }
