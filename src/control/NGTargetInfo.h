#pragma once

#include "core/Singleton.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UILabel;
class UIProgressBar;
}
class AttributesController;

// The HUD bar that names the opponent of the player's hero and eases toward its hit points.
class NGTargetInfo : public Vantiry::Singleton<NGTargetInfo> {
 public:
  static constexpr float kEasing = 10;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool isVisible() const;
  void Show(bool value);
  // Shows the bar for the unit, or hides it when none is given.
  void UpdateTarget(AttributesController* unit);
  void OnReceivedDamage(int damage);
  // What the player's hero calls when its opponent marker changes; nothing without the bar.
  static void UpdateTargetPanel(AttributesController* unit);

  Engine::Ref<Engine::UIProgressBar> m_bar;
  Engine::Ref<Engine::UILabel> m_label;
  Engine::Ref<AttributesController> m_target;
  float m_targetValue = 0;

 private:
  static float HitPointShare(const AttributesController& unit);
  void StopListening();

  int listener_ = 0;
};
