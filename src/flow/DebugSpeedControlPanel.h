#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UILabel;
class UISlider;
}  // namespace Engine

// A speed slider for debugging the match, shown with --debug only: the slider's 0 to 1 is 0.1 to
// 10 times the normal speed, kept as the stored in-match speed.
class DebugSpeedControlPanel : public Engine::Behaviour {
 public:
  static constexpr float kMaxSpeed = 10;
  static constexpr float kMinSpeed = 0.1f;

  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void OnSliderChange();
  // The label's text for a speed: two decimals and "x".
  static std::string SpeedText(float speed);

  Engine::Ref<Engine::UISlider> m_slider;
  Engine::Ref<Engine::UILabel> m_label;
};
