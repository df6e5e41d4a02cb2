#pragma once

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "selection/AbsWidgetPanel.h"

namespace Engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine
class Options;

// The menu's options screen: the options page (four switches and the language, about and tutorial
// buttons), the about page and the language list. The switches act through the options controller;
// choosing another language switches the text store and reloads the menu.
class NGOptions : public AbsWidgetPanel {
 public:
  static constexpr const char* kToggleOn = "activation_box_on";
  static constexpr const char* kToggleOff = "activation_box_off";
  static constexpr int kOptionButtons = 7;
  static constexpr int kToggles = 4;
  static constexpr int kLanguages = 10;

  // One button of the language list and its mark; its index is its place among its siblings.
  struct LanguageButton {
    Engine::Ref<Engine::UIButton> button;
    Engine::Ref<Engine::UISprite> toggleSprite;

    void Reflect(Engine::Reflector& reflector);
    int index() const;
    void SetToggle(bool on) const;
    bool operator==(const LanguageButton& other) const;
  };

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void Display(bool visible) override;
  void ToggleLanguage();
  void ToggleAbout();
  void SelectLanguage(Engine::GameObject* go);
  void ChangeLanguage();
  void Back();
  void UpdateLabels();

  // The switch for a place in the list (the older popup's list uses the same places): the table,
  // the flags, the fonts and the reload of the menu. A place outside the list changes nothing.
  static bool SwitchToListPosition(int position);
  // The list place of the language in use.
  static int ActivePosition();

  Engine::Ref<Options> options;
  Engine::Ref<Engine::GameObject> m_optionsContainer, m_backButtonContainer, m_aboutContainer, m_languageContainer;
  std::vector<Engine::Ref<Engine::UIButton>> m_optionsButtons;
  std::vector<Engine::Ref<Engine::UISprite>> m_optionsToggle;
  std::vector<Engine::Ref<Engine::UILabel>> m_optionsLabels;
  std::vector<Engine::Ref<Engine::UILabel>> m_AboutLabels;
  std::vector<LanguageButton> m_languageButtons;
  std::vector<Engine::Ref<Engine::UILabel>> m_languageLabels;
  LanguageButton m_activeLanguageButton;
  LanguageButton m_lastLanguageButton;

 private:
  void BindButtons();
  void SetMark(int toggle, bool on);
  static bool IsActive(const Engine::Ref<Engine::GameObject>& object);
  static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);
};
