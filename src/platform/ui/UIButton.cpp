/*
 * Drives a button's look and runs its delegate lists from the touch messages it receives. The
 * handlers ignore messages while the button is disabled or inactive; otherwise they update the
 * state they need, and all but OnHover run a list through Fire. ApplyState works the colour and
 * sprite out afresh from state_, so a look set directly on the target lasts only until the next
 * call.
 */
#include "platform/ui/UIButton.h"

#include "platform/engine/Reflector.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIWidget.h"

namespace Engine {

UIButton* UIButton::current = nullptr;
Vector2 UIButton::currentDragDelta;

void UIButton::Reflect(Reflector& reflector) {
  reflector.Field("tweenTarget", tweenTarget);
  reflector.Field("isEnabled", isEnabled_);
  reflector.Field("defaultColor", defaultColor);
  reflector.Field("hover", hover);
  reflector.Field("pressed", pressed);
  reflector.Field("disabledColor", disabledColor);
  reflector.Field("normalSprite", normalSprite_);
  reflector.Field("hoverSprite", hoverSprite);
  reflector.Field("pressedSprite", pressedSprite);
  reflector.Field("disabledSprite", disabledSprite);
  reflector.Field("onPress", onPress);
  reflector.Field("onRelease", onRelease);
  reflector.Field("onClick", onClick);
  reflector.Field("onDragStart", onDragStart);
  reflector.Field("onDrag", onDrag);
  reflector.Field("onDragEnd", onDragEnd);
}

void UIButton::Awake() {
  // Must come first, since the sprite lookup below goes through tweenTarget. The widget that takes
  // touches is this object's own, even when the target is another.
  if (!tweenTarget) tweenTarget = gameObject();
  if (auto* widget = gameObject()->GetComponent<UIWidget>()) widget->raycastTarget = true;
  if (normalSprite_.empty()) {
    if (auto* sprite = tweenTarget->GetComponent<UISprite>()) normalSprite_ = sprite->spriteName();
  }
}

void UIButton::OnEnable() { SetState(isEnabled_ ? State::Normal : State::Disabled); }

void UIButton::OnDisable() {
  // Cleared so that the button does not come back hovered or pressed; one switched off by
  // SetIsEnabled keeps its Disabled state.
  hovered_ = pressedNow_ = false;
  if (isEnabled_) SetState(State::Normal);
}

void UIButton::Fire(std::vector<EventDelegate>& list) {
  if (list.empty()) return;
  // Saved because a delegate may set off another button; when the inner Fire ends, current points
  // at the outer button again.
  UIButton* const previous = current;
  current = this;
  EventDelegate::Execute(list);
  current = previous;
}

void UIButton::OnPress(bool down) {
  if (!isEnabled_ || !isActiveAndEnabled()) return;
  pressedNow_ = down;
  // The state changes before the delegates run, so they see the new look and may override it. A
  // release goes back to Hover if the last recorded OnHover was true.
  SetState(down ? State::Pressed : hovered_ ? State::Hover : State::Normal);
  Fire(down ? onPress : onRelease);
}

void UIButton::OnClick() {
  if (isEnabled_ && isActiveAndEnabled()) Fire(onClick);
}

void UIButton::OnHover(bool hovered) {
  if (!isEnabled_ || !isActiveAndEnabled()) return;
  hovered_ = hovered;
  // During a press the flag is only recorded; the release in OnPress picks it up.
  if (!pressedNow_) SetState(hovered ? State::Hover : State::Normal);
}

void UIButton::OnDragStart() {
  if (isEnabled_ && isActiveAndEnabled()) Fire(onDragStart);
}

void UIButton::OnDrag(Vector2 delta) {
  if (!isEnabled_ || !isActiveAndEnabled()) return;
  currentDragDelta = delta;
  Fire(onDrag);
}

void UIButton::OnDragEnd() {
  if (isEnabled_ && isActiveAndEnabled()) Fire(onDragEnd);
}

void UIButton::SetIsEnabled(bool enabled) {
  if (isEnabled_ == enabled) return;
  isEnabled_ = enabled;
  if (auto* widget = gameObject()->GetComponent<UIWidget>()) widget->raycastTarget = enabled;
  SetState(enabled ? State::Normal : State::Disabled);
}

void UIButton::SetState(State state) {
  state_ = state;
  ApplyState();
}

void UIButton::SetNormalSprite(const std::string& sprite) {
  normalSprite_ = sprite;
  // In a state that has its own sprite the new name is only stored, and shows once a state falls
  // back to it.
  ApplyState();
}

void UIButton::SetSpriteOf(UISprite& sprite, const std::string& name) {
  if (auto* button = sprite.gameObject()->GetComponent<UIButton>()) button->SetNormalSprite(name);
  else sprite.SetSpriteName(name);
}

void UIButton::SetDefaultColor(Color color) {
  defaultColor = color;
  ApplyState();
}

void UIButton::SetColorOf(UIWidget& widget, Color color) {
  // The state's colour keeps the widget's alpha: the alpha asked for is the widget's.
  widget.SetColor(color);
  // Comes second so that the state has the last word: on a hovered button red, green and blue
  // return to those of hover, and the new colour waits for Normal.
  if (auto* button = widget.gameObject()->GetComponent<UIButton>()) button->SetDefaultColor(color);
}

void UIButton::ApplyState() {
  GameObject* target = tweenTarget ? tweenTarget.get() : gameObject();
  if (target == nullptr) return;
  if (auto* widget = target->GetComponent<UIWidget>()) {
    const Color look = state_ == State::Hover ? hover : state_ == State::Pressed ? pressed
                       : state_ == State::Disabled ? disabledColor : defaultColor;
    widget->SetColor({look.r, look.g, look.b, widget->alpha()});
  }
  if (auto* sprite = target->GetComponent<UISprite>()) {
    // A state without its own sprite falls back to the normal one: Hover with an empty hoverSprite
    // and normalSprite_ "btn" shows "btn". If that is empty as well, the sprite is left as it is.
    const std::string& name = state_ == State::Hover && !hoverSprite.empty()       ? hoverSprite
                              : state_ == State::Pressed && !pressedSprite.empty() ? pressedSprite
                              : state_ == State::Disabled && !disabledSprite.empty() ? disabledSprite
                                                                                      : normalSprite_;
    if (!name.empty()) sprite->SetSpriteName(name);
  }
}

}  // namespace Engine
