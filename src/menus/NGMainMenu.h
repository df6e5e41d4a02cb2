#pragma once

#include <vector>

#include "core/Event.h"
#include "platform/engine/Ref.h"
#include "selection/AbsWidgetPanel.h"

namespace Engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
}  // namespace Engine

// The main menu: the mode buttons with their locks, the options, store and quit buttons and the
// game-service row. It is wired once at start; its locks show the progress as the menu scene
// found it.
class NGMainMenu : public AbsWidgetPanel {
 public:
  static constexpr int kButtons = 14;
  static constexpr int kSocialButtons = 8;
  static constexpr int kLabels = 9;

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Display(bool visible) override;

  Engine::UIButton* arenaPVPBtn() const;
  Engine::GameObject* Getm_arebaPVPLabel() const { return m_arenaPVPLabel.get(); }

  std::vector<Engine::Ref<Engine::UIButton>> m_buttons;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  Engine::Ref<Engine::UIGrid> m_grid;
  std::vector<Engine::Ref<Engine::UIButton>> m_gameSocialButtons;
  Engine::Ref<Engine::GameObject> m_arenaLock, m_arenaPVPLock, m_zembralCrossPromotion, m_arenaPVPLabel;
  Vantiry::Event<> onMainMenu;

 private:
  void SetLabels();
  void ShowModeGroups();
  void SetLocks();
  void BindButtons();
  Engine::UIButton* Button(int index) const;
  void ShowGroup(int button, bool shown) const;
  void ShowGameServiceButtons(bool signedIn) const;

  int signInListener_ = 0;
};
