#pragma once

#include <string>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Message.h"
#include "platform/engine/Ref.h"

namespace Engine {

class GameObject;

// The curves: cubic in and out, quadratic in-out, circular out, back in (a small pull back before
// it goes), and a spring that overshoots its end and settles on it.
enum class TweenEase { Linear, EaseOutCubic, EaseInCubic, EaseInOutQuad, EaseOutCirc, EaseInBack, Spring };

// Named beside the enumeration, so every file that reads an ease reads it by the same names: a
// component that met the names only in its own header read them where its module's copy of the
// reader won, and was refused elsewhere.
template <>
struct EnumNames<TweenEase> {
  static constexpr std::pair<std::string_view, TweenEase> values[] = {
      {"linear", TweenEase::Linear},           {"easeOutCubic", TweenEase::EaseOutCubic},
      {"easeInCubic", TweenEase::EaseInCubic}, {"easeInOutQuad", TweenEase::EaseInOutQuad},
      {"easeOutCirc", TweenEase::EaseOutCirc}, {"easeInBack", TweenEase::EaseInBack},
      {"spring", TweenEase::Spring},
  };
};

// How a tween runs: its length and delay in scaled seconds, its curve, and the methods it calls
// by name on its owner (or on `callbackTarget`): `onUpdate` with the value every frame, and
// `onComplete` once at the end, with `completeParams` as its argument when one is given.
struct TweenPlan {
  float time = 1.0f;
  float delay = 0.0f;
  TweenEase ease = TweenEase::Linear;
  std::string onUpdate;
  std::string onComplete;
  MessageArg completeParams;
  Ref<GameObject> callbackTarget;
  std::string name;  // stopped together by Stop(owner, name)

  static TweenPlan Over(float seconds) {
    TweenPlan plan;
    plan.time = seconds;
    return plan;
  }
  TweenPlan& After(float seconds) { return delay = seconds, *this; }
  TweenPlan& Eased(TweenEase curve) { return ease = curve, *this; }
  TweenPlan& Updating(std::string method) { return onUpdate = std::move(method), *this; }
  TweenPlan& Completing(std::string method) { return onComplete = std::move(method), *this; }
  TweenPlan& Completing(std::string method, MessageArg params) {
    completeParams = std::move(params);
    return Completing(std::move(method));
  }
  TweenPlan& Named(std::string tweenName) { return name = std::move(tweenName), *this; }
};

// One running value tween, a component on the object it belongs to: a value carried from one
// end to the other, a relative move (overlapping moves add up), a move to a point, a scale, a
// vertical shake, or a shake of position or rotation on three axes.
// It removes itself at its end; Stop ends every tween on an object without a completion call.
class ValueTween : public Behaviour {
 public:
  enum class Kind { Value, Float, MoveBy, MoveTo, ScaleTo, Shake, ShakePosition, ShakeRotation };

  static ValueTween* ValueTo(GameObject* owner, Vector3 from, Vector3 to, TweenPlan plan);
  static ValueTween* ValueTo(GameObject* owner, float from, float to, TweenPlan plan);
  static ValueTween* MoveBy(GameObject* owner, Vector3 amount, TweenPlan plan);
  static ValueTween* ScaleTo(GameObject* owner, Vector3 scale, TweenPlan plan);
  // Carries the object from where it is when the delay is over to `position`, along the ease.
  static ValueTween* MoveTo(GameObject* owner, Vector3 position, TweenPlan plan);
  // Shakes the object's position (or its rotation, in degrees) by up to `amount` on each axis,
  // fading out, and puts it back at the end.
  static ValueTween* ShakePosition(GameObject* owner, Vector3 amount, TweenPlan plan);
  static ValueTween* ShakeRotation(GameObject* owner, Vector3 degrees, TweenPlan plan);
  // Shakes the object's height by up to `amount`, fading out, and puts it back at the end.
  static ValueTween* ShakeVertical(GameObject* owner, float amount, TweenPlan plan);
  static void Stop(GameObject* owner);
  // Ends the object's tweens that carry `name`, where they stand, without a completion call.
  static void Stop(GameObject* owner, const std::string& name);
  static int Running(const GameObject* owner);

  static float Ease(TweenEase ease, float t);

  void Update() override;

  bool finished() const { return finished_; }

 private:
  static ValueTween* Make(GameObject* owner, Kind kind, TweenPlan plan);
  void Step(float progress);
  void Finish();
  void Call(const std::string& method, bool withValue, float eased);
  GameObject* CallbackTarget() const;
  void StepShake(float progress);
  void Undo();

  Kind kind_ = Kind::Value;
  TweenPlan plan_;
  Vector3 from_, to_;
  float elapsed_ = 0;
  float lastEased_ = 0;
  float shakeOffset_ = 0;
  Vector3 shake3_;  // the three-axis shake's current offset
  bool begun_ = false;
  bool finished_ = false;
};

}  // namespace Engine
