#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/TweenCurve.h"
#include "core/TypeName.h"
#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventDelegate.h"

namespace Vantiry {

// Animates one value of its own object from a start to an end value: easing, an optional
// shaping curve, a start delay, real or game time, once / loop / ping-pong, a finish event.
// Once enabled it advances itself every frame and disables itself when a one-shot run ends.
class AbsTweener : public Engine::Behaviour {
 public:
  enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
  enum class Style { Once = 0, Loop = 1, PingPong = 2 };
  enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

  // The tweener whose finish event is being raised right now.
  static AbsTweener* current() { return s_current; }

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override { UpdateStep(); }
  void Update() override { UpdateStep(); }
  void OnDisable() override { mStarted = false; }

  float amountPerDelta();
  float tweenFactor() const { return mFactor; }
  void SetTweenFactor(float factor);
  Direction direction() { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  void Toggle();
  void ResetToBeginning();
  void Sample(float factor, bool isFinished);

  // Run-time listeners of the finish event; listeners set in a file live in onFinished.
  void SetOnFinished(std::function<void()> listener);
  int AddOnFinished(std::function<void()> listener) { return m_finishedListeners.Add(std::move(listener)); }
  void RemoveOnFinished(int listenerId) { m_finishedListeners.Remove(listenerId); }

  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  // One update step with the given frame duration and clock (the engine's steps pass the
  // frame's real or game values).
  void Advance(float deltaTime, float clock);

  // The easing of a factor, clamped to 0..1 first.
  static float Ease(Method method, bool steeperCurves, float factor);

  Method method = Method::Linear;
  Style style = Style::Once;
  TweenCurve animationCurve = TweenCurve::Linear();  // no keys: no shaping
  bool ignoreTimeScale = true;
  float delay = 0;
  float duration = 1;
  bool steeperCurves = false;
  int tweenGroup = 0;
  std::vector<Engine::EventDelegate> onFinished;

 protected:
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  // The shared part of every subclass's Begin: reuses a group-0 tweener of class T or adds one.
  template <typename T>
  static T* Begin(Engine::GameObject* object, float seconds);

 private:
  void UpdateStep();
  void PrepareBegin(float seconds);
  void Finish();

  static inline AbsTweener* s_current = nullptr;  // kept by design: set only while a finish runs

  Event<> m_finishedListeners;
  bool mStarted = false;
  float mStartTime = 0;
  float mDuration = 0;
  float mAmountPerDelta = 1000;
  float mFactor = 0;
};

template <typename T>
T* AbsTweener::Begin(Engine::GameObject* object, float seconds) {
  if (object == nullptr) return nullptr;
  T* tweener = object->GetComponent<T>();
  if (tweener != nullptr && tweener->tweenGroup != 0) {
    tweener = nullptr;
    for (T* candidate : object->GetComponents<T>()) {
      if (candidate->tweenGroup == 0) {
        tweener = candidate;
        break;
      }
    }
  }
  if (tweener == nullptr) tweener = object->AddComponent<T>();
  if (tweener == nullptr) {
    Engine::Debug::LogError("Unable to add " + TypeName<T>() + " to " + object->name(), object->name());
    return nullptr;
  }
  tweener->PrepareBegin(seconds);
  return tweener;
}

}  // namespace Vantiry

template <>
struct Engine::EnumNames<Vantiry::AbsTweener::Method> {
  using M = Vantiry::AbsTweener::Method;
  static constexpr std::pair<std::string_view, M> values[] = {
      {"Linear", M::Linear},       {"EaseIn", M::EaseIn},     {"EaseOut", M::EaseOut},
      {"EaseInOut", M::EaseInOut}, {"BounceIn", M::BounceIn}, {"BounceOut", M::BounceOut}};
};

template <>
struct Engine::EnumNames<Vantiry::AbsTweener::Style> {
  using S = Vantiry::AbsTweener::Style;
  static constexpr std::pair<std::string_view, S> values[] = {
      {"Once", S::Once}, {"Loop", S::Loop}, {"PingPong", S::PingPong}};
};
