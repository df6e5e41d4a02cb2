#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace Engine

// One tab of the menu's tab strips. The selected tab of the whole menu is `currentTab`; it is
// shown disabled, in orange, so pressing it again does nothing.
class NGMenuTabItem : public Engine::Behaviour {
 public:
  static NGMenuTabItem* currentTab() { return currentTab_.get(); }
  static void ClearStatics() { currentTab_ = nullptr; }

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  void OnTabClick();
  void SetActive(bool value);
  // A tab's own widget keeps taking touches while its button is disabled (selected or locked).
  static void TakeTouches(Engine::GameObject* tab);
  Engine::UIButton* button();
  bool activeSelf() const;
  std::string text() const;
  void SetText(const std::string& text);
  // Not `enabled`: that is the behaviour's own switch.
  bool tabEnabled() const { return enabled_; }
  void SetTabEnabled(bool value);

  std::string label_localization_key;
  bool defaultClicked = false;
  Engine::Ref<Engine::UILabel> m_label;
  Engine::Ref<Engine::UISprite> m_icon;

 private:
  static inline Engine::Ref<NGMenuTabItem> currentTab_;
  Engine::Ref<Engine::UIButton> _button;
  bool enabled_ = true;
};
