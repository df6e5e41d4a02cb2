#pragma once

#include <array>

#include "localization/Language.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIScrollList.h"

// One item of the options screen's language list. The items only track which one is selected and
// whether its language differs from the active one; the options screen's confirm reads both.
class LanguageOption : public Engine::Behaviour {
 public:
  // The list's order of languages, by list index.
  static constexpr std::array<Language, kLanguageCount> kListOrder = {
      Language::ENGLISH, Language::PTBR,     Language::RUSSIAN, Language::CHINESE, Language::SPANISH,
      Language::FRENCH,  Language::JAPANESE, Language::GERMAN,  Language::KOREAN,  Language::PERSIAN};

  static inline int indexOfActiveLanguage = 0;
  static inline bool changedLanguage = false;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  // Bound to the item's button: the selected item's switch off, this one's on.
  void SelectLanguage();
  void UnselectLanguage() { ShowSwitch(false); }
  bool switchShownOn() const;

  Engine::Ref<Engine::UIScrollList> languagesList;
  int myIndex = 0;
  Language language = Language::ENGLISH;
  Engine::Ref<Engine::GameObject> switchOn;
  Engine::Ref<Engine::GameObject> switchOff;

 private:
  void ShowSwitch(bool on);
};

template <>
struct Engine::EnumNames<Language> {
  static constexpr std::pair<std::string_view, Language> values[] = {
      {"ENGLISH", Language::ENGLISH}, {"PTBR", Language::PTBR},         {"RUSSIAN", Language::RUSSIAN},
      {"CHINESE", Language::CHINESE}, {"FRENCH", Language::FRENCH},     {"SPANISH", Language::SPANISH},
      {"JAPANESE", Language::JAPANESE}, {"KOREAN", Language::KOREAN}, {"GERMAN", Language::GERMAN},
      {"PERSIAN", Language::PERSIAN}};
};
