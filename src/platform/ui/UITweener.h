#pragma once

#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventDelegate.h"

namespace Engine {

// Animates one value of its object from `from` to `to` over `duration` while enabled, after
// `delay`; forward or back, once, looping or ping-pong. A tween that played once to its end calls
// `onFinished` and switches itself off.
class UITweener : public Behaviour {
 public:
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
  enum class Style { Once, Loop, PingPong };
  enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

  void Reflect(Reflector& reflector) override;
  void OnEnable() override;
  void Update() override;

  Method method = Method::Linear;
  Style style = Style::Once;
  float delay = 0;
  float duration = 1;
  bool ignoreTimeScale = true;
  int tweenGroup = 0;
  std::vector<EventDelegate> onFinished;

  float tweenFactor() const { return factor_; }
  void SetTweenFactor(float factor);
  Direction direction() const { return amountPerDelta_ < 0 ? Direction::Reverse : Direction::Forward; }

  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle();
  // Back to the start of the current direction, without playing.
  void ResetToBeginning();
  // Shows the value at `factor` (0..1 before easing).
  void Sample(float factor, bool isFinished);
  // Advances by `seconds`; the frame's step uses the (unscaled) frame time.
  void Step(float seconds);

  // The tween whose onFinished is running.
  static UITweener* current;

 protected:
  // Shows the eased factor on the object.
  virtual void OnUpdate(float factor, bool isFinished) = 0;
  float Ease(float factor) const;

 private:
  float amountPerDelta() const;
  float factor_ = 0;
  float amountPerDelta_ = 1;  // sign: direction
  float delayLeft_ = 0;
};

template <>
struct EnumNames<UITweener::Method> {
  static constexpr std::pair<std::string_view, UITweener::Method> values[] = {
      {"Linear", UITweener::Method::Linear}, {"EaseIn", UITweener::Method::EaseIn},
      {"EaseOut", UITweener::Method::EaseOut}, {"EaseInOut", UITweener::Method::EaseInOut},
      {"BounceIn", UITweener::Method::BounceIn}, {"BounceOut", UITweener::Method::BounceOut}};
};

template <>
struct EnumNames<UITweener::Style> {
  static constexpr std::pair<std::string_view, UITweener::Style> values[] = {
      {"Once", UITweener::Style::Once}, {"Loop", UITweener::Style::Loop}, {"PingPong", UITweener::Style::PingPong}};
};

}  // namespace Engine
