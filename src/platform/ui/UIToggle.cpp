/*
 * Keeps every started toggle in one list, which is how a toggle finds the others of its group. A
 * click goes through OnClick to SetValue, which switches the group's other toggles off, updates
 * the mark and then runs onChange.
 */
#include "platform/ui/UIToggle.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/ui/UIWidget.h"

namespace Engine {
namespace {
std::vector<UIToggle*>& Toggles() {
  // Kept by design: a toggle leaves as it is destroyed, which the scenes' reset does to every object.
  static std::vector<UIToggle*> toggles;
  return toggles;
}
}  // namespace

UIToggle* UIToggle::current = nullptr;

void UIToggle::Reflect(Reflector& reflector) {
  reflector.Field("group", group);
  reflector.Field("startsActive", startsActive);
  reflector.Field("optionCanBeNone", optionCanBeNone);
  reflector.Field("activeSprite", activeSprite);
  reflector.Field("onChange", onChange);
}

void UIToggle::Start() {
  Toggles().push_back(this);
  if (auto* widget = gameObject()->GetComponent<UIWidget>()) widget->raycastTarget = true;
  started_ = true;
  if (startsActive) {
    // value_ begins false, so SetValue(false) would return at its equality check; the other branch
    // calls Show() directly to hide the mark.
    SetValue(true);
  } else {
    Show();
  }
}

UIToggle::~UIToggle() { std::erase(Toggles(), this); }

void UIToggle::OnDestroy() { std::erase(Toggles(), this); }

UIToggle* UIToggle::GetActiveToggle(int group) {
  for (UIToggle* toggle : Toggles()) {
    if (toggle->group == group && toggle->value_) return toggle;
  }
  return nullptr;
}

void UIToggle::OnClick() {
  if (!isActiveAndEnabled()) return;
  if (group != 0 && value_ && !optionCanBeNone) return;
  SetValue(!value_);
}

void UIToggle::SetValue(bool value) {
  if (value == value_) return;
  if (group != 0 && value) {
    for (UIToggle* other : Toggles()) {
      // The others go off first, and their onChange runs while this toggle is still off, so
      // GetActiveToggle can return nullptr inside those callbacks.
      if (other != this && other->group == group && other->value_) other->SetValue(false);
    }
  }
  value_ = value;
  Show();
  if (onChange.empty()) return;
  // A callback may set another toggle, so the outer one is put back afterwards.
  UIToggle* const previous = current;
  current = this;
  EventDelegate::Execute(onChange);
  current = previous;
}

void UIToggle::Show() {
  if (GameObject* mark = activeSprite.get()) {
    if (auto* widget = mark->GetComponent<UIWidget>()) widget->SetAlpha(value_ ? 1.0f : 0.0f);
  }
}

}  // namespace Engine
