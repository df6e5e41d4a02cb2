/*
 * Moves a factor between 0 and 1 and hands the eased, curve-shaped result to the subclass's
 * OnUpdate. A step goes from UpdateStep, which picks the clock, to Advance, which waits out the
 * delay, moves the factor and wraps or ends it by style, and then to Sample. The direction is kept
 * only in the sign of mAmountPerDelta.
 */
#include "core/AbsTweener.h"

#include <cmath>
#include <numbers>

#include "platform/base/Easing.h"
#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

namespace Vantiry {

void AbsTweener::Reflect(Engine::Reflector& reflector) {
  reflector.Field("method", method);
  reflector.Field("style", style);
  reflector.Field("animationCurve", animationCurve);
  reflector.Field("ignoreTimeScale", ignoreTimeScale);
  reflector.Field("delay", delay);
  reflector.Field("duration", duration);
  reflector.Field("steeperCurves", steeperCurves);
  reflector.Field("tweenGroup", tweenGroup);
  reflector.Field("onFinished", onFinished);
}

// The rate is worked out again only when duration has changed, keeping its sign so the direction
// survives: 2 seconds give 0.5 a second, or -0.5 in reverse. A duration of zero or less gives
// 1000.
float AbsTweener::amountPerDelta() {
  if (duration != mDuration) {
    mDuration = duration;
    const float rate = duration > 0 ? std::fabs(1.0f / duration) : 1000.0f;
    mAmountPerDelta = mAmountPerDelta >= 0 ? rate : -rate;
  }
  return mAmountPerDelta;
}

void AbsTweener::SetTweenFactor(float factor) { mFactor = Engine::Mathf::Clamp01(factor); }

void AbsTweener::Play(bool forward) {
  const float rate = std::fabs(amountPerDelta());
  mAmountPerDelta = forward ? rate : -rate;
  SetEnabled(true);
  UpdateStep();
}

void AbsTweener::Toggle() {
  // At factor 0 there is nothing to go back to, so it goes forward; anywhere above, the direction
  // flips.
  mAmountPerDelta = mFactor > 0 ? -amountPerDelta() : std::fabs(amountPerDelta());
  SetEnabled(true);
}

void AbsTweener::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

void AbsTweener::SetOnFinished(std::function<void()> listener) {
  m_finishedListeners.Clear();
  m_finishedListeners.Add(std::move(listener));
}

void AbsTweener::UpdateStep() {
  if (ignoreTimeScale) {
    Advance(Engine::Time::unscaledDeltaTime(), Engine::Time::realtimeSinceStartup());
  } else {
    Advance(Engine::Time::deltaTime(), Engine::Time::time());
  }
}

void AbsTweener::Advance(float deltaTime, float clock) {
  if (!mStarted) {
    mStarted = true;
    // Taken at the first step of a run; OnDisable clears mStarted, so the delay is waited out
    // again after enabling.
    mStartTime = clock + delay;
  }
  if (clock < mStartTime) return;
  mFactor += deltaTime * amountPerDelta();
  switch (style) {
    case Style::Loop:
      if (mFactor > 1) mFactor -= std::floor(mFactor);
      break;
    case Style::PingPong:
      if (mFactor > 1) {
        // Reflects the overshoot: 1.2 becomes 0.8 and heads back down. In the branch below, -0.2
        // becomes 0.2 and heads up.
        mFactor = 1 - (mFactor - std::floor(mFactor));
        mAmountPerDelta = -mAmountPerDelta;
      } else if (mFactor < 0) {
        mFactor = -mFactor;
        mFactor -= std::floor(mFactor);
        mAmountPerDelta = -mAmountPerDelta;
      }
      break;
    case Style::Once:
      // Past the end, not at it: with a duration set, a factor of exactly 1 is still sampled as
      // unfinished.
      if (duration == 0 || mFactor > 1 || mFactor < 0) {
        Finish();
        return;
      }
      break;
  }
  Sample(mFactor, false);
}

void AbsTweener::Finish() {
  mFactor = Engine::Mathf::Clamp01(mFactor);
  Sample(mFactor, true);
  // Done before the listeners run, so one that plays this tweener again is not switched off
  // afterwards.
  SetEnabled(false);
  // A finish raised while another tweener's finish is being handled is skipped.
  if (s_current != nullptr) return;
  AbsTweener* const previous = s_current;
  s_current = this;
  Engine::EventDelegate::Execute(onFinished);
  m_finishedListeners.Invoke();
  s_current = previous;
}

void AbsTweener::Sample(float factor, bool isFinished) {
  float value = Ease(method, steeperCurves, factor);
  if (!animationCurve.keys.empty()) value = animationCurve.Evaluate(value);
  OnUpdate(value, isFinished);
}

float AbsTweener::Ease(Method method, bool steeperCurves, float factor) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const float v = Engine::Mathf::Clamp01(factor);
  switch (method) {
    case Method::Linear:
      return v;
    case Method::EaseIn: {
      const float w = 1 - std::sin(0.5f * kPi * (1 - v));
      return steeperCurves ? w * w : w;
    }
    case Method::EaseOut: {
      const float w = std::sin(0.5f * kPi * v);
      return steeperCurves ? 1 - (1 - w) * (1 - w) : w;
    }
    case Method::EaseInOut: {
      const float w = v - std::sin(2 * kPi * v) / (2 * kPi);
      if (!steeperCurves) return w;
      // Steepens each half about the middle: for v = 0.25, w is about 0.091, u goes from -0.818 to
      // 0.182, and the result is about 0.017.
      float u = 2 * w - 1;
      const float sign = u >= 0 ? 1.0f : -1.0f;
      u = 1 - std::fabs(u);
      return sign * (1 - u * u) * 0.5f + 0.5f;
    }
    case Method::BounceIn:
      return Engine::BounceCurve(v);
    case Method::BounceOut:
      return 1 - Engine::BounceCurve(1 - v);
  }
  return v;
}

// A reused tweener keeps its method, delay, time setting and listeners; only what is set here
// starts afresh.
void AbsTweener::PrepareBegin(float seconds) {
  mStarted = false;
  duration = seconds;
  mFactor = 0;
  // Read after duration is set, and made positive in case the tweener last ran in reverse.
  mAmountPerDelta = std::fabs(amountPerDelta());
  style = Style::Once;
  animationCurve = TweenCurve::Linear();
  SetEnabled(true);
}

}  // namespace Vantiry
