/*
 * Implements tweens that blend a property of their object between `from` and `to`. Begin goes
 * through BeginTween, which reads the present value as the start and restarts the tween; after
 * that OnUpdate receives a factor and writes the blended result through SetValue. The component
 * holding the property is looked up on every read and write, so it may be added or removed while
 * the tween exists.
 */
#include "platform/ui/Tweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace Engine {
namespace {

// The factor is not clamped, so a curve that overshoots carries through: from 0 to 10 at factor
// 1.1 gives 11.
Vector3 LerpVector(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color LerpColor(Color a, Color b, float t) {
  // Alpha is blended like the other channels, so a colour tween also carries the transparency of
  // its two colours.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Gets or adds the tween, sets it to run from the current value to `target` from the start.
template <typename T, typename V>
T* BeginTween(GameObject* object, float duration, V target) {
  // A null object yields null, so callers that chain settings onto the result must check it.
  if (object == nullptr) return nullptr;
  T* tween = object->GetComponent<T>();
  // Reusing the component keeps two tweens of the same type from writing the same property against
  // each other.
  if (tween == nullptr) tween = object->AddComponent<T>();
  // Starting from the present value lets a new call interrupt a running tween without a jump.
  tween->from = tween->value();
  tween->to = target;
  tween->duration = duration;
  // Replaces a looping style that a scene or earlier code may have set on a reused tween.
  tween->style = UITweener::Style::Once;
  tween->SetTweenFactor(0);
  tween->PlayForward();
  tween->SetEnabled(true);
  // With no duration the step is taken within this call instead of waiting for the next update.
  if (duration <= 0) tween->Step(0);
  return tween;
}

}  // namespace

void TweenAlpha::Reflect(Reflector& reflector) {
  UITweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}
float TweenAlpha::value() const {
  // The widget is asked first and the panel only without one, in the same order as SetValue, so
  // reading and writing reach the same component.
  if (const auto* widget = gameObject()->GetComponent<UIWidget>()) return widget->alpha();
  if (const auto* panel = gameObject()->GetComponent<UIPanel>()) return panel->alpha();
  return 1;
}
void TweenAlpha::SetValue(float value) {
  if (auto* widget = gameObject()->GetComponent<UIWidget>()) {
    widget->SetAlpha(value);
  } else if (auto* panel = gameObject()->GetComponent<UIPanel>()) {
    panel->SetAlpha(value);
  }
}
// Going from 1 to 0.25, factor 0.5 gives 1 + (0.25 - 1) * 0.5 = 0.625.
void TweenAlpha::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }
TweenAlpha* TweenAlpha::Begin(GameObject* object, float duration, float alpha) {
  return BeginTween<TweenAlpha>(object, duration, alpha);
}

void TweenPosition::Reflect(Reflector& reflector) {
  UITweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
  reflector.Field("worldSpace", worldSpace);
}
// Reads in the space SetValue writes in; mixing the two would make the object jump when its parent
// is moved or scaled.
Vector3 TweenPosition::value() const {
  return worldSpace ? transform()->position() : transform()->localPosition();
}
void TweenPosition::SetValue(Vector3 value) {
  if (worldSpace) {
    transform()->SetPosition(value);
  } else {
    transform()->SetLocalPosition(value);
  }
}
void TweenPosition::OnUpdate(float factor, bool) { SetValue(LerpVector(from, to, factor)); }
TweenPosition* TweenPosition::Begin(GameObject* object, float duration, Vector3 position) {
  // A reused tween keeps its `worldSpace` flag, so `position` is a world position if that was set
  // before; on a newly added tween it is local.
  return BeginTween<TweenPosition>(object, duration, position);
}

void TweenScale::Reflect(Reflector& reflector) {
  UITweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}
Vector3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::SetValue(Vector3 value) { transform()->SetLocalScale(value); }
void TweenScale::OnUpdate(float factor, bool) { SetValue(LerpVector(from, to, factor)); }
TweenScale* TweenScale::Begin(GameObject* object, float duration, Vector3 scale) {
  return BeginTween<TweenScale>(object, duration, scale);
}

void TweenColor::Reflect(Reflector& reflector) {
  UITweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}
Color TweenColor::value() const {
  const auto* widget = gameObject()->GetComponent<UIWidget>();
  // Without a widget the colour reads as white, and SetValue does nothing.
  return widget != nullptr ? widget->color() : Color::white();
}
void TweenColor::SetValue(Color value) {
  if (auto* widget = gameObject()->GetComponent<UIWidget>()) widget->SetColor(value);
}
void TweenColor::OnUpdate(float factor, bool) { SetValue(LerpColor(from, to, factor)); }
TweenColor* TweenColor::Begin(GameObject* object, float duration, Color color) {
  return BeginTween<TweenColor>(object, duration, color);
}

void TweenFill::Reflect(Reflector& reflector) {
  UITweener::Reflect(reflector);
  reflector.Field("from", from);
  reflector.Field("to", to);
}
float TweenFill::value() const {
  const auto* sprite = gameObject()->GetComponent<UISprite>();
  // An object without a sprite reads as completely filled, and writing to it has no effect.
  return sprite != nullptr ? sprite->fillAmount() : 1.0f;
}
void TweenFill::SetValue(float value) {
  if (auto* sprite = gameObject()->GetComponent<UISprite>()) sprite->SetFillAmount(value);
}
void TweenFill::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }
TweenFill* TweenFill::Begin(GameObject* object, float duration, float fill) {
  return BeginTween<TweenFill>(object, duration, fill);
}

}  // namespace Engine
