/*
 * Each frame Update passes its time to Step, which uses up the delay, moves factor_ and wraps or
 * ends it by style; Sample then eases the result and hands it to OnUpdate. The direction lives
 * only in the sign of amountPerDelta_.
 */
#include "platform/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Easing.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {
constexpr float kPi = 3.14159265f;

}  // namespace

UITweener* UITweener::current = nullptr;

void UITweener::Reflect(Reflector& reflector) {
  reflector.Field("method", method);
  reflector.Field("style", style);
  reflector.Field("delay", delay);
  reflector.Field("duration", duration);
  reflector.Field("ignoreTimeScale", ignoreTimeScale);
  reflector.Field("tweenGroup", tweenGroup);
  reflector.Field("onFinished", onFinished);
}

float UITweener::amountPerDelta() const {
  // The speed is worked out from duration on each call, so a duration changed in mid-play takes
  // effect at the next step.
  const float magnitude = duration > 0 ? 1.0f / duration : 1000.0f;
  return amountPerDelta_ < 0 ? -magnitude : magnitude;
}

// Only the delay starts over; factor_ stays, so a tween enabled again goes on from where it
// stopped.
void UITweener::OnEnable() { delayLeft_ = delay; }

void UITweener::Update() { Step(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void UITweener::Step(float seconds) {
  if (delayLeft_ > 0) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0) return;
    // Time beyond the delay counts towards the tween: 0.1 s left and a step of 0.25 s move it by
    // 0.15 s.
    seconds = -delayLeft_;
  }
  // A tween without duration jumps to its end.
  factor_ = duration > 0 ? factor_ + amountPerDelta() * seconds : (amountPerDelta_ < 0 ? -1.0f : 2.0f);
  if (style == Style::Loop) {
    // Keeps the overshoot: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75.
    if (factor_ > 1) factor_ -= std::floor(factor_);
    if (factor_ < 0) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1) {
      // Reflects the overshoot and turns round: 1.25 becomes 0.75, moving back.
      factor_ = 1 - (factor_ - std::floor(factor_));
      amountPerDelta_ = -std::abs(amountPerDelta_);
    } else if (factor_ < 0) {
      factor_ = -factor_ - std::floor(-factor_);
      amountPerDelta_ = std::abs(amountPerDelta_);
    }
  }
  const bool finished = style == Style::Once && (factor_ > 1 || factor_ < 0 || duration <= 0);
  if (!finished) {
    Sample(factor_, false);
    return;
  }
  factor_ = std::clamp(factor_, 0.0f, 1.0f);
  Sample(factor_, true);
  // Switched off before the callbacks, so that an onFinished that calls Play() can start the tween
  // again; the other order would undo it.
  SetEnabled(false);
  UITweener* const previous = current;
  current = this;
  EventDelegate::Execute(onFinished);
  current = previous;
}

void UITweener::SetTweenFactor(float factor) { factor_ = std::clamp(factor, 0.0f, 1.0f); }

float UITweener::Ease(float t) const {
  switch (method) {
    case Method::Linear: return t;
    case Method::EaseIn: return 1 - std::sin(0.5f * kPi * (1 - t));
    case Method::EaseOut: return std::sin(0.5f * kPi * t);
    case Method::EaseInOut: return t - std::sin(2 * kPi * t) / (2 * kPi);
    // As the game's own tweeners name them: BounceIn bounces into the end value, BounceOut away from the start.
    case Method::BounceIn: return BounceCurve(t);
    case Method::BounceOut: return 1 - BounceCurve(1 - t);
  }
  return t;
}

void UITweener::Sample(float factor, bool isFinished) { OnUpdate(Ease(std::clamp(factor, 0.0f, 1.0f)), isFinished); }

void UITweener::Play(bool forward) {
  amountPerDelta_ = forward ? std::abs(amountPerDelta_) : -std::abs(amountPerDelta_);
  if (!enabled()) {
    SetEnabled(true);
  }
}

void UITweener::Toggle() { Play(amountPerDelta_ < 0); }

void UITweener::ResetToBeginning() {
  factor_ = amountPerDelta_ < 0 ? 1.0f : 0.0f;
  delayLeft_ = delay;
  Sample(factor_, false);
}

}  // namespace Engine
