#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control/HudOverlay.h"
#include "platform/base/Color.h"
#include "platform/engine/Ref.h"
#include "units/OverlayHealthBar.h"

namespace Engine {
class Camera;
class Transform;
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
}

// The overlay bar over a unit: a HUD widget that, after all movement, puts itself where its unit
// stands on screen. It shows the hit-point fraction, the level, and on enemy heroes the role
// indicator: how the hero the player leads fares against this one.
class NGHealthBar : public OverlayHealthBar {
 public:
  static constexpr Engine::Color DANGER_COLOR{1, 0, 0, 1};
  static constexpr Engine::Color NEUTRAL_COLOR{1, 1, 0, 1};
  static constexpr Engine::Color BUFF_COLOR{0, 1, 0, 1};
  static constexpr int kNarrowScreen = 600;
  static constexpr float kNarrowScale = 0.8f;
  // Hides every bar of a living unit while the HUD is cleared.
  static inline bool deactiveBar = false;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void LateUpdate() override;

  void SetTarget(Engine::Transform* unit) override;
  Engine::Transform* target() const override;
  void AwakeHealth() override;
  void SetHP(float fraction) override;
  void SetLevelText(const std::string& text) override;
  void SetVisible(bool visible) override;
  void SetDead(bool isDead) override { dead = isDead; }

  std::string levelText() const;
  bool visible() const;
  Engine::Camera* cam();
  // The first sprite of the role indicator, or null.
  Engine::UISprite* circleWidget() const;

  void UpdateRoleIndicator(std::optional<float> multiplier = std::nullopt);
  void SetColors(std::optional<Engine::Color> color = std::nullopt);
  static std::optional<Engine::Color> RoleColor(std::optional<float> multiplier);
  // Colours the indicator of every enemy hero with an overlay bar by the damage table, the hero
  // the player leads now dealing: at the first hero's start and after each switch.
  static void RefreshRoleIndicators();
  // This bar's indicator, when its unit is an enemy hero and the player leads a hero.
  void RoleAgainstPlayer();

  Engine::Ref<Engine::UIProgressBar> m_slider;
  Engine::Ref<Engine::UILabel> m_label;
  std::vector<Engine::Ref<Engine::UISprite>> m_roleIndicator;
  float offSetY = 1;
  Engine::Ref<Engine::Camera> m_cam;
  Engine::Ref<Engine::Transform> m_holder;
  HudOverlay::Placement m_placement;
  Engine::Ref<Engine::Transform> m_target;
  bool look = false;
  Engine::Ref<Engine::UIWidget> m_sliderWidget;
  bool bAwaked = false;
  bool dead = false;

 private:
  void ObeyStaticSwitch();
  void ChooseSide();
};
