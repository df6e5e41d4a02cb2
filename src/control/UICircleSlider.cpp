/*
 * Turns presses and drags into a thumb position and a reported value. A press records where the
 * thumb stands, each drag step recomputes the thumb from that point and the pointer, and the
 * result goes through the dead zone and radius clamp before the callbacks run. One shared
 * reference names the slider being pressed or reporting, so handlers can serve several sliders.
 */
#include "control/UICircleSlider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIWidget.h"

namespace {

Engine::Ref<UICircleSlider>& Current() {
  static Engine::Ref<UICircleSlider> current;
  return current;
}

}  // namespace

UICircleSlider* UICircleSlider::current() { return Current().get(); }

void UICircleSlider::Reflect(Engine::Reflector& r) {
  r.Field("m_type", m_type);
  r.Field("m_body", m_body);
  r.Field("m_thumb", m_thumb);
  r.Field("m_normalize", m_normalize);
  r.Field("m_deadZone", m_deadZone);
  r.Field("m_dragScale", m_dragScale);
  r.Field("m_radius", m_radius);
  r.Field("m_releaseReset", m_releaseReset);
  r.Field("m_firstPressReposition", m_firstPressReposition);
  r.Field("m_autoAdjustRadius", m_autoAdjustRadius);
}

void UICircleSlider::Awake() {
  m_userInitTouchPos = {};
  // A joystick springs back on release whatever the scene says.
  if (m_type == UIType::JoyStick) m_releaseReset = true;
  ResizeRadius();
}

void UICircleSlider::OnDestroy() {
  // Another slider may hold the shared reference by now; only our own is cleared.
  if (Current().get() == this) Current() = nullptr;
}

void UICircleSlider::SetType(UIType type) {
  m_type = type;
  if (type == UIType::JoyStick) m_releaseReset = true;
  if (type == UIType::CircleSlider) m_firstPressReposition = false;
}

void UICircleSlider::SetValue(Engine::Vector2 value) {
  m_position = value;
  TriggerCallbacks();
}

void UICircleSlider::SetRadius(float radius) {
  m_radius = radius;
  ResizeRadius();
}

void UICircleSlider::SetAutoAdjustRadius(bool on) {
  m_autoAdjustRadius = on;
  ResizeRadius();
}

// The toolkit hit-tests widgets, so a widget's width stands in for the collider where there is none.
void UICircleSlider::ResizeRadius() {
  // While auto-adjust is on, a measured width overrides any radius given through SetRadius.
  if (!m_autoAdjustRadius) return;
  float width = 0;
  if (auto* box = GetComponent<Engine::BoxCollider>()) {
    width = box->size.x;
  } else if (auto* widget = GetComponent<Engine::UIWidget>()) {
    width = static_cast<float>(widget->width());
  } else {
    return;
  }
  // Half the width less 2%: a width of 100 gives a radius of 49.
  m_radius = width * 0.5f * 0.98f;
}

void UICircleSlider::TriggerCallbacks() {
  // Kept and restored because callbacks can nest: if A's handler sets B's value, `current()` is B
  // during B's callbacks and A again afterwards.
  Engine::Ref<UICircleSlider> previous = Current();
  const bool swap = previous.get() != this;
  if (swap) Current() = this;
  const auto callbacks = onChange;  // a handler may add or remove others
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
  if (swap) Current() = previous;
}

void UICircleSlider::Reset() {
  SetValue({0, 0});
  if (m_thumb) m_thumb->transform()->SetPosition(transform()->position());
}

Engine::Vector3 UICircleSlider::Normalize(Engine::Vector3 v) const {
  // With radius 20 and dead zone 2 the factor is 19/18, clamped to 1, so a thumb at the rim
  // reports length 1 and one halfway 0.5. Equal radius and dead zone would divide by zero, hence
  // the 0.
  const float span = m_deadZone - m_radius;
  const float k = span == 0 ? 0.0f : std::clamp((1 - m_radius) / span, 0.0f, 1.0f);
  return v / m_radius * k;
}

void UICircleSlider::SetNormalizedPosition(Engine::Vector2 position, bool force) {
  if (!m_thumb) return;
  m_thumb->transform()->SetLocalPosition({position.x * m_radius, position.y * m_radius, 0});
  if (!force) DragStep();
}

Engine::Vector3 UICircleSlider::TouchPoint() {
  const Engine::Vector2 screen = Engine::UICamera::lastEventPosition;
  // With an orthographic camera the ray's origin already has the touched point's x and y; z is
  // flattened to keep the thumb in the plane z = 0.
  Engine::Vector3 point = Engine::UICamera::currentCamera().ScreenPointToRay({screen.x, screen.y, 0}).origin;
  point.z = 0;
  return point;
}

void UICircleSlider::OnPress(bool pressed) {
  if (!m_thumb) return;
  if (pressed) {
    Current() = this;
    if (m_firstPressReposition && m_body) m_body->transform()->SetPosition(TouchPoint());
    // Read after the body has moved, since a thumb parented to the body moves along with it.
    m_userInitTouchPos = m_thumb->transform()->position();
    DragStep();
    return;
  }
  // Cleared before the reset; Reset's callbacks still see this slider, as TriggerCallbacks sets
  // the reference for their duration.
  Current() = nullptr;
  if (m_body) m_body->transform()->SetPosition(transform()->position());
  if (m_releaseReset) Reset();
}

void UICircleSlider::OnDrag(Engine::Vector2) {
  if (m_thumb) DragStep();
}

void UICircleSlider::DragStep() {
  Engine::Transform* thumb = m_thumb->transform();
  Engine::Vector3 offset = TouchPoint() - m_userInitTouchPos;
  if (offset.x != 0 || offset.y != 0) {
    // Scaled along the thumb's own axes, so a drag scale of (1, 0) confines it to its local x axis
    // even when the widget is turned.
    Engine::Vector3 local = thumb->InverseTransformDirection(offset);
    local = {local.x * m_dragScale.x, local.y * m_dragScale.y, 0};
    offset = thumb->TransformDirection(local);
  }
  Engine::Vector3 world = m_userInitTouchPos + offset;
  world.z = 0;
  thumb->SetPosition(world);
  Engine::Vector3 local = thumb->localPosition();
  // Inside the dead zone the thumb sits at the centre, and the zero value is reported on entry,
  // not again on each drag step.
  if (local.magnitude() < m_deadZone) {
    if (m_position.sqrMagnitude() >= 1e-10f) {
      m_position = {0, 0};
      TriggerCallbacks();
    }
    thumb->SetLocalPosition({m_position.x, m_position.y, 0});
    return;
  }
  // Beyond the rim the direction is kept and only the length is cut.
  if (local.magnitude() > m_radius) local = local.normalized() * m_radius;
  thumb->SetLocalPosition(local);
  const Engine::Vector3 reported = m_normalize ? Normalize(local) : local;
  m_position = {reported.x, reported.y};
  TriggerCallbacks();
}
