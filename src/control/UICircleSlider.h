#pragma once

#include <functional>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// A thumb dragged inside a circle around the widget's centre, with a dead zone, a radius clamp and
// an optional normalized value: the movement joystick and the aim stick of each skill button. It
// takes the GUI toolkit's "OnPress" and "OnDrag" on its own object.
class UICircleSlider : public Engine::Behaviour {
 public:
  enum class UIType { CircleSlider = 0, JoyStick = 1 };

  // The widget that is pressed or whose callbacks are running; handlers compare it to tell which fired.
  static UICircleSlider* current();

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void OnDestroy() override;

  UIType type() const { return m_type; }
  void SetType(UIType type);
  Engine::Vector2 value() const { return m_position; }
  void SetValue(Engine::Vector2 value);
  float radius() const { return m_radius; }
  void SetRadius(float radius);
  bool autoAdjustRadius() const { return m_autoAdjustRadius; }
  void SetAutoAdjustRadius(bool on);

  void ResizeRadius();
  void TriggerCallbacks();
  void Reset();
  Engine::Vector3 Normalize(Engine::Vector3 v) const;
  void SetNormalizedPosition(Engine::Vector2 position, bool force);
  void OnPress(bool pressed);
  void OnDrag(Engine::Vector2 delta);

  UIType m_type = UIType::CircleSlider;
  Engine::Ref<Engine::GameObject> m_body;
  Engine::Ref<Engine::GameObject> m_thumb;
  bool m_normalize = false;
  float m_deadZone = 2;
  Engine::Vector2 m_dragScale{1, 1};
  float m_radius = 20;
  bool m_releaseReset = false;
  bool m_firstPressReposition = false;
  bool m_autoAdjustRadius = true;
  std::vector<std::function<void()>> onChange;
  Engine::Vector3 m_userInitTouchPos;
  Engine::Vector2 m_position;

 private:
  static Engine::Vector3 TouchPoint();
  void DragStep();
};

template <>
struct Engine::EnumNames<UICircleSlider::UIType> {
  static constexpr std::pair<std::string_view, UICircleSlider::UIType> values[] = {
      {"CircleSlider", UICircleSlider::UIType::CircleSlider}, {"JoyStick", UICircleSlider::UIType::JoyStick}};
};
