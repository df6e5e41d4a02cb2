/*
 * Declares tweens for alpha, position, scale, colour and fill, all built on UITweener and sharing
 * one shape. The base class supplies the timing and calls OnUpdate with a factor, which the tween
 * turns into a value between `from` and `to`. Begin is the way to start one from code; `from` and
 * `to` can also come from a scene through Reflect.
 */
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/ui/UITweener.h"

namespace Engine {

class UIWidget;

// The alpha of the object's widget, or of its panel when it has no widget.
class TweenAlpha : public UITweener {
 public:
  void Reflect(Reflector& reflector) override;
  float from = 1, to = 1;
  float value() const;
  void SetValue(float value);
  // Returns the tween so the caller can adjust it further, or null when `object` is null.
  static TweenAlpha* Begin(GameObject* object, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Moves the object's transform, in local space unless `worldSpace` is set.
class TweenPosition : public UITweener {
 public:
  void Reflect(Reflector& reflector) override;
  Vector3 from, to;
  // Set this before filling in `from` and `to`, since it decides which space they are read in.
  bool worldSpace = false;
  Vector3 value() const;
  void SetValue(Vector3 value);
  static TweenPosition* Begin(GameObject* object, float duration, Vector3 position);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// Scales the object relative to its parent; there is no world space choice.
class TweenScale : public UITweener {
 public:
  void Reflect(Reflector& reflector) override;
  Vector3 from = Vector3::one(), to = Vector3::one();
  Vector3 value() const;
  void SetValue(Vector3 value);
  static TweenScale* Begin(GameObject* object, float duration, Vector3 scale);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// The colour of the object's widget, alpha included. Panels are not affected, unlike with
// TweenAlpha.
class TweenColor : public UITweener {
 public:
  void Reflect(Reflector& reflector) override;
  Color from = Color::white(), to = Color::white();
  Color value() const;
  void SetValue(Color value);
  static TweenColor* Begin(GameObject* object, float duration, Color color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

// The fill amount of the object's filled sprite.
class TweenFill : public UITweener {
 public:
  void Reflect(Reflector& reflector) override;
  float from = 1, to = 1;
  float value() const;
  void SetValue(float value);
  static TweenFill* Begin(GameObject* object, float duration, float fill);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Engine
