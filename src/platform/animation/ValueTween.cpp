/*
 * Each factory adds a tween component to the owner and stores its plan and its ends, and from then
 * on the tween is driven by Update. Update adds up scaled time, waits out the delay, and hands
 * Step a progress from 0 to 1, which Ease bends before it reaches the transform or a method called
 * by name. The relative kinds (MoveBy and the shakes) add only the change since their last step,
 * while MoveTo and ScaleTo write the whole value. Finish and Stop both set finished_ before they
 * destroy the component, and Update, Running and Stop pass over a tween that has it set.
 */
#include "platform/animation/ValueTween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

float ValueTween::Ease(TweenEase ease, float t) {
  // The spring and circular curves need t in this range: a negative base under the power 2.2 or a
  // negative square root would give NaN. Every curve gives 0 at 0 and 1 at 1, though some leave
  // that range on the way.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case TweenEase::EaseOutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case TweenEase::EaseInCubic:
      return t * t * t;
    case TweenEase::EaseInOutQuad:
      // The halves meet at 0.5; a t of 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case TweenEase::EaseOutCirc: {
      const float u = t - 1.0f;
      return std::sqrt(1.0f - u * u);
    }
    case TweenEase::EaseInBack: {
      constexpr float kPullBack = 1.70158f;
      // Below zero until t passes about 0.63, so the value first moves away from its end: at t =
      // 0.5 it is about -0.088.
      return t * t * ((kPullBack + 1.0f) * t - kPullBack);
    }
    case TweenEase::Spring: {
      constexpr float kPi = 3.14159265f;
      // The sine's swing is damped by the falling power, which is 0 at t = 1 and leaves exactly t
      // there. With the factor on the next line, t = 0.5 already gives about 1.05, past the end.
      const float wave = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t;
      return wave * (1.0f + 1.2f * (1.0f - t));
    }
    case TweenEase::Linear:
      break;
  }
  return t;
}

// Null for a null owner, which is why each factory tests the result before it writes the ends.
ValueTween* ValueTween::Make(GameObject* owner, Kind kind, TweenPlan plan) {
  if (!owner) return nullptr;
  auto* tween = owner->AddComponent<ValueTween>();
  tween->kind_ = kind;
  tween->plan_ = std::move(plan);
  return tween;
}

ValueTween* ValueTween::ValueTo(GameObject* owner, Vector3 from, Vector3 to, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::Value, std::move(plan));
  if (tween) tween->from_ = from, tween->to_ = to;
  return tween;
}

ValueTween* ValueTween::ValueTo(GameObject* owner, float from, float to, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::Float, std::move(plan));
  // A float travels in x alone, and Call reads only x back for this kind.
  if (tween) tween->from_ = {from, 0, 0}, tween->to_ = {to, 0, 0};
  return tween;
}

ValueTween* ValueTween::MoveBy(GameObject* owner, Vector3 amount, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::MoveBy, std::move(plan));
  // Here to_ is a distance, not a place, and from_ is not used.
  if (tween) tween->to_ = amount;
  return tween;
}

ValueTween* ValueTween::ScaleTo(GameObject* owner, Vector3 scale, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::ScaleTo, std::move(plan));
  if (tween) tween->to_ = scale;
  return tween;
}

ValueTween* ValueTween::MoveTo(GameObject* owner, Vector3 position, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::MoveTo, std::move(plan));
  if (tween) tween->to_ = position;
  return tween;
}

ValueTween* ValueTween::ShakePosition(GameObject* owner, Vector3 amount, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::ShakePosition, std::move(plan));
  if (tween) tween->to_ = amount;
  return tween;
}

ValueTween* ValueTween::ShakeRotation(GameObject* owner, Vector3 degrees, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::ShakeRotation, std::move(plan));
  if (tween) tween->to_ = degrees;
  return tween;
}

ValueTween* ValueTween::ShakeVertical(GameObject* owner, float amount, TweenPlan plan) {
  ValueTween* tween = Make(owner, Kind::Shake, std::move(plan));
  if (tween) tween->to_ = {0, amount, 0};
  return tween;
}

void ValueTween::Stop(GameObject* owner) {
  if (!owner) return;
  for (ValueTween* tween : owner->GetComponents<ValueTween>()) {
    if (tween->finished_) continue;
    // Set first, so a tween still found on the object is not undone a second time, which would
    // take its shake offset off twice.
    tween->finished_ = true;
    tween->Undo();
    Object::Destroy(tween);
  }
}

void ValueTween::Stop(GameObject* owner, const std::string& name) {
  if (!owner) return;
  for (ValueTween* tween : owner->GetComponents<ValueTween>()) {
    if (tween->finished_ || tween->plan_.name != name) continue;
    tween->finished_ = true;
    tween->Undo();
    Object::Destroy(tween);
  }
}

// Takes off only the offset the shake has on the object now, so whatever else moved it meanwhile
// stays. Moves and scales are left where they stand.
void ValueTween::Undo() {
  Transform* t = transform();
  if (kind_ == Kind::Shake) t->SetPosition(t->position() - Vector3{0, shakeOffset_, 0});
  if (kind_ == Kind::ShakePosition) t->SetLocalPosition(t->localPosition() - shake3_);
  if (kind_ == Kind::ShakeRotation) t->SetLocalEulerAngles(t->localEulerAngles() - shake3_);
  shake3_ = Vector3::zero();
}

int ValueTween::Running(const GameObject* owner) {
  if (!owner) return 0;
  int count = 0;
  for (const ValueTween* tween : owner->GetComponents<ValueTween>()) count += tween->finished_ ? 0 : 1;
  return count;
}

void ValueTween::Update() {
  if (finished_) return;
  elapsed_ += Time::deltaTime();
  if (elapsed_ < plan_.delay) return;
  if (!begun_) {
    begun_ = true;
    // A scale starts from wherever the object is when its delay is over.
    if (kind_ == Kind::ScaleTo) from_ = transform()->localScale();
    if (kind_ == Kind::MoveTo) from_ = transform()->position();
  }
  // The delay is not part of the length: with a delay of 0.5 and a time of 2, an elapsed 1.5 is a
  // progress of 0.5. A time of zero or less goes straight to the end instead of dividing by it.
  const float progress = plan_.time > 0 ? (elapsed_ - plan_.delay) / plan_.time : 1.0f;
  Step(std::min(progress, 1.0f));
  // The last step runs before this, so onUpdate hears the end value before onComplete is called.
  if (progress >= 1.0f) Finish();
}

void ValueTween::Step(float progress) {
  const float eased = Ease(plan_.ease, progress);
  Transform* t = transform();
  switch (kind_) {
    case Kind::Value:
    case Kind::Float:
      Call(plan_.onUpdate, true, eased);
      return;
    case Kind::MoveBy:
      // The differences add up to the whole amount because the ease ends on 1. With 10 to go, an
      // ease going from 0.3 to 0.5 moves the object by 2.
      t->SetPosition(t->position() + to_ * (eased - lastEased_));
      break;
    case Kind::MoveTo:
      // The last step writes the target itself, so no rounding is left in the final position.
      t->SetPosition(progress >= 1.0f ? to_ : from_ + (to_ - from_) * eased);
      break;
    case Kind::ScaleTo:
      t->SetLocalScale(from_ + (to_ - from_) * eased);
      break;
    case Kind::ShakePosition:
    case Kind::ShakeRotation:
      StepShake(progress);
      break;
    case Kind::Shake: {
      // The reach shrinks as the tween runs: an amount of 2 at progress 0.75 draws between -0.5
      // and 0.5. The last offset is 0, which puts the height back.
      const float next = progress >= 1.0f ? 0.0f : Random::Range(-1.0f, 1.0f) * to_.y * (1.0f - progress);
      t->SetPosition(t->position() + Vector3{0, next - shakeOffset_, 0});
      shakeOffset_ = next;
      break;
    }
  }
  lastEased_ = eased;
  Call(plan_.onUpdate, false, eased);
}

void ValueTween::StepShake(float progress) {
  Transform* t = transform();
  const float fade = 1.0f - progress;
  Vector3 next;
  if (progress < 1.0f) {
    next = {Random::Range(-1.0f, 1.0f) * to_.x * fade, Random::Range(-1.0f, 1.0f) * to_.y * fade,
            Random::Range(-1.0f, 1.0f) * to_.z * fade};
  }
  // The old offset comes off as the new one goes on, so other movement of the object is kept. This
  // works on local values, unlike the vertical shake, which moves the world position.
  if (kind_ == Kind::ShakePosition) t->SetLocalPosition(t->localPosition() + next - shake3_);
  else t->SetLocalEulerAngles(t->localEulerAngles() + next - shake3_);
  shake3_ = next;
}

void ValueTween::Finish() {
  // Set before the completion message, so a receiver that asks Running or calls Stop no longer
  // meets this tween.
  finished_ = true;
  if (plan_.completeParams.empty()) Call(plan_.onComplete, false, 1.0f);
  else if (GameObject* target = CallbackTarget(); target && !plan_.onComplete.empty()) {
    target->SendMessage(plan_.onComplete, plan_.completeParams, SendMessageOptions::DontRequireReceiver);
  }
  Object::Destroy(this);
}

GameObject* ValueTween::CallbackTarget() const { return plan_.callbackTarget ? plan_.callbackTarget.get() : gameObject(); }

void ValueTween::Call(const std::string& method, bool withValue, float eased) {
  if (method.empty()) return;
  GameObject* target = CallbackTarget();
  if (!target) return;
  MessageArg arg;
  // The receiver gets a float or a vector according to the kind: from 10 to 20 at an ease of 0.25
  // sends 12.5. Without a value the argument stays as default-constructed.
  if (withValue && kind_ == Kind::Float) arg = from_.x + (to_.x - from_.x) * eased;
  else if (withValue) arg = from_ + (to_ - from_) * eased;
  target->SendMessage(method, arg, SendMessageOptions::DontRequireReceiver);
}

}  // namespace Engine
