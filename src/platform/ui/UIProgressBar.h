#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace Engine {

class UIWidget;

// A bar that shows `value` (0..1) by its foreground widget: a filled sprite's fill amount, else
// the foreground's width or height over the background. `numberOfSteps` above 1 snaps the value.
class UIProgressBar : public Behaviour {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  void Reflect(Reflector& reflector) override;
  void Start() override;

  float value() const;
  void SetValue(float value);
  float alpha() const;
  void SetAlpha(float alpha);

  Ref<GameObject> foregroundWidget;
  Ref<GameObject> backgroundWidget;
  Ref<GameObject> thumb;
  FillDirection fillDirection = FillDirection::LeftToRight;
  int numberOfSteps = 0;
  std::vector<EventDelegate> onChange;

  // The bar whose onChange is running.
  static UIProgressBar* current;

  // Shows the current value on the widgets.
  virtual void ForceUpdate();

 protected:
  bool isHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  }
  bool isInverted() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
  }
  // The value under a screen point along the background (or foreground) widget.
  float ScreenToValue(Vector2 screenPoint) const;
  UIWidget* Widget(const Ref<GameObject>& object) const;

  float value_ = 1;
  float fullSize_ = -1;  // the foreground's length at value 1, taken at start
};

// A progress bar that the player drags: pressing or dragging on it sets the value there.
class UISlider : public UIProgressBar {
 public:
  void Start() override;
  void OnPress(bool pressed);
  void OnDrag(Vector2 delta);
};

// A scroll view's bar: `barSize` is the visible share of the content and the foreground the thumb
// that moves along the background.
class UIScrollBar : public UISlider {
 public:
  void Reflect(Reflector& reflector) override;
  float barSize() const { return barSize_; }
  void SetBarSize(float size);
  void ForceUpdate() override;

 private:
  float barSize_ = 1;
};

template <>
struct EnumNames<UIProgressBar::FillDirection> {
  static constexpr std::pair<std::string_view, UIProgressBar::FillDirection> values[] = {
      {"LeftToRight", UIProgressBar::FillDirection::LeftToRight},
      {"RightToLeft", UIProgressBar::FillDirection::RightToLeft},
      {"BottomToTop", UIProgressBar::FillDirection::BottomToTop},
      {"TopToBottom", UIProgressBar::FillDirection::TopToBottom}};
};

}  // namespace Engine
