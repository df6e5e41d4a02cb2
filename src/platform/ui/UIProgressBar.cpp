/*
 * Turns a 0..1 value into the size, fill or position of widgets, and pointer positions back into
 * that value. Input goes through ScreenToValue to SetValue, which redraws by the virtual
 * ForceUpdate and then runs onChange, but only when the snapped value differs. The scroll bar
 * replaces ForceUpdate, so that its foreground slides as a thumb instead of growing.
 */
#include "platform/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UISprite.h"

namespace Engine {

UIProgressBar* UIProgressBar::current = nullptr;

void UIProgressBar::Reflect(Reflector& reflector) {
  reflector.Field("value", value_);
  reflector.Field("foregroundWidget", foregroundWidget);
  reflector.Field("backgroundWidget", backgroundWidget);
  reflector.Field("thumb", thumb);
  reflector.Field("fillDirection", fillDirection);
  reflector.Field("numberOfSteps", numberOfSteps);
  reflector.Field("onChange", onChange);
}

void UIProgressBar::Start() { ForceUpdate(); }

UIWidget* UIProgressBar::Widget(const Ref<GameObject>& object) const {
  return object ? object->GetComponent<UIWidget>() : nullptr;
}

float UIProgressBar::value() const {
  // With 5 steps a stored 0.6 becomes round(2.4) / 4 = 0.5; the raw number stays in value_.
  if (numberOfSteps > 1) return std::round(value_ * (numberOfSteps - 1)) / (numberOfSteps - 1);
  return value_;
}

void UIProgressBar::SetValue(float value) {
  // Both sides compare snapped values: with 5 steps a move from 0.6 to 0.55 stores the new number
  // but neither redraws nor notifies.
  const float before = this->value();
  value_ = std::clamp(value, 0.0f, 1.0f);
  if (before == this->value()) return;
  ForceUpdate();
  if (onChange.empty()) return;
  // Put back afterwards, so that a callback that sets another bar still finds its own bar in
  // current when that call returns.
  UIProgressBar* const previous = current;
  current = this;
  EventDelegate::Execute(onChange);
  current = previous;
}

float UIProgressBar::alpha() const {
  const UIWidget* widget = Widget(foregroundWidget);
  return widget != nullptr ? widget->alpha() : 1.0f;
}

void UIProgressBar::SetAlpha(float alpha) {
  for (UIWidget* widget : {Widget(foregroundWidget), Widget(backgroundWidget), Widget(thumb)}) {
    if (widget != nullptr) widget->SetAlpha(alpha);
  }
}

void UIProgressBar::ForceUpdate() {
  UIWidget* foreground = Widget(foregroundWidget);
  if (foreground == nullptr) return;
  const float shown = value();
  auto* sprite = dynamic_cast<UISprite*>(foreground);
  if (sprite != nullptr && sprite->type == UISprite::Type::Filled) {
    sprite->fillDirection = isHorizontal() ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical;
    sprite->invert = isInverted();
    sprite->SetFillAmount(shown);
  } else {
    // Measured once, before the first resize; measuring again would take the already shortened
    // foreground as full. A full width of 200 at 0.25 gives 50.
    if (fullSize_ < 0) fullSize_ = static_cast<float>(isHorizontal() ? foreground->width() : foreground->height());
    const int length = std::max(2, static_cast<int>(std::lround(fullSize_ * shown)));
    foreground->SetEnabled(shown > 0.001f);
    if (isHorizontal()) {
      foreground->SetWidth(length);
    } else {
      foreground->SetHeight(length);
    }
  }
  if (GameObject* knob = thumb.get(); knob != nullptr) {
    if (const UIWidget* track = Widget(backgroundWidget) ? Widget(backgroundWidget) : foreground) {
      const Vector4 d = track->drawingDimensions();
      // Inverted bars run from the far end: right to left at 0.25 puts the knob at 0.75 of the
      // track.
      const float along = isInverted() ? 1 - shown : shown;
      const Vector3 local = isHorizontal() ? Vector3{d.x + (d.z - d.x) * along, (d.y + d.w) * 0.5f, 0}
                                           : Vector3{(d.x + d.z) * 0.5f, d.y + (d.w - d.y) * along, 0};
      knob->transform()->SetPosition(track->transform()->TransformPoint(local));
    }
  }
}

float UIProgressBar::ScreenToValue(Vector2 screenPoint) const {
  const UIWidget* track = Widget(backgroundWidget) ? Widget(backgroundWidget) : Widget(foregroundWidget);
  if (track == nullptr) return value_;
  // The screen point is used as a world position with z 0, then taken into the track's own space.
  // On a track from -100 to 100, a local x of 50 gives 0.75, or 0.25 when inverted.
  const Vector3 local = track->transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  const Vector4 d = track->drawingDimensions();
  const float t = isHorizontal() ? (local.x - d.x) / std::max(1e-3f, d.z - d.x)
                                 : (local.y - d.y) / std::max(1e-3f, d.w - d.y);
  return std::clamp(isInverted() ? 1 - t : t, 0.0f, 1.0f);
}

void UISlider::Start() {
  if (auto* widget = gameObject()->GetComponent<UIWidget>()) widget->raycastTarget = true;
  UIProgressBar::Start();
}

void UISlider::OnPress(bool pressed) {
  if (pressed && UICamera::currentTouch != nullptr) SetValue(ScreenToValue(UICamera::currentTouch->pos));
}

void UISlider::OnDrag(Vector2) {
  // The delta is ignored: the value follows the pointer's place, so it can't drift from the
  // finger.
  if (UICamera::currentTouch != nullptr) SetValue(ScreenToValue(UICamera::currentTouch->pos));
}

void UIScrollBar::Reflect(Reflector& reflector) {
  UIProgressBar::Reflect(reflector);
  reflector.Field("barSize", barSize_);
}

void UIScrollBar::SetBarSize(float size) {
  const float clamped = std::clamp(size, 0.0f, 1.0f);
  if (clamped == barSize_) return;
  barSize_ = clamped;
  ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
  UIWidget* foreground = Widget(foregroundWidget);
  const UIWidget* background = Widget(backgroundWidget);
  if (foreground == nullptr || background == nullptr) return;
  // The thumb covers barSize of the track and slides over the rest.
  const Vector4 d = background->drawingDimensions();
  const float along = isInverted() ? 1 - value() : value();
  const float length = isHorizontal() ? d.z - d.x : d.w - d.y;
  // A track of 200 with barSize 0.25 gives a thumb of 50, whose centre runs from 25 at along 0 to
  // 175 at along 1.
  const float thumbLength = std::max(2.0f, length * barSize_);
  const float start = (length - thumbLength) * along + thumbLength * 0.5f;
  if (isHorizontal()) {
    foreground->SetWidth(static_cast<int>(std::lround(thumbLength)));
  } else {
    foreground->SetHeight(static_cast<int>(std::lround(thumbLength)));
  }
  const Vector3 centre = isHorizontal() ? Vector3{d.x + start, (d.y + d.w) * 0.5f, 0}
                                        : Vector3{(d.x + d.z) * 0.5f, d.y + start, 0};
  // The position set next is the thumb's centre, so any other pivot would shift it off the track's
  // range.
  foreground->SetPivot(UIWidget::Pivot::Center);
  foreground->transform()->SetPosition(background->transform()->TransformPoint(centre));
}

}  // namespace Engine
