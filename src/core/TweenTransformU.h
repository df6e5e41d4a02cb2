/*
 * Three tweeners move a transform property between two stored ends, from and to. Their OnUpdate
 * turns a factor into a value and passes it to SetValue, while value() reads the same property
 * back, which lets the current state be captured as either end. The static Begin sets up a run and
 * returns null when AbsTweener::Begin yields no tweener.
 */
#pragma once

#include "core/AbsTweener.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"
#include "platform/engine/Transform.h"

namespace Vantiry {

// Tweeners of the object's own transform: position, rotation and scale.

class TweenPositionU : public AbsTweener {
 public:
  static TweenPositionU* Begin(Engine::GameObject* object, float duration, Engine::Vector3 position);
  static TweenPositionU* Begin(Engine::GameObject* object, float duration, Engine::Vector3 position,
                               bool worldSpace);

  void Reflect(Engine::Reflector& reflector) override;
  Engine::Vector3 value() const;
  void SetValue(Engine::Vector3 position);
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  // Both ends are meant in the space worldSpace selects; changing the flag later does not convert
  // them.
  Engine::Vector3 from;
  Engine::Vector3 to;
  bool worldSpace = false;

 protected:
  // The factor is not clamped, so an overshooting one carries through: from 0 to 10 at 1.2 gives
  // 12.
  void OnUpdate(float factor, bool isFinished) override { SetValue(from * (1.0f - factor) + to * factor); }
};

class TweenRotationU : public AbsTweener {
 public:
  static TweenRotationU* Begin(Engine::GameObject* object, float duration, Engine::Quaternion rotation);

  void Reflect(Engine::Reflector& reflector) override;
  // Euler angles in degrees, 0..360.
  Engine::Vector3 value() const;
  void SetValue(Engine::Quaternion rotation) { transform()->SetLocalRotation(rotation); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(Engine::Quaternion::Euler(from)); }
  void SetCurrentValueToEnd() { SetValue(Engine::Quaternion::Euler(to)); }

  // Euler degrees. Begin and value() supply wrapped angles, but numbers assigned directly are used
  // unwrapped.
  Engine::Vector3 from;
  Engine::Vector3 to;
  // When true, OnUpdate interpolates between the two orientations with Slerp; when false, it
  // interpolates each Euler axis by itself.
  bool quaternionLerp = false;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

class TweenScaleU : public AbsTweener {
 public:
  static TweenScaleU* Begin(Engine::GameObject* object, float duration, Engine::Vector3 scale);

  void Reflect(Engine::Reflector& reflector) override;
  Engine::Vector3 value() const { return transform()->localScale(); }
  void SetValue(Engine::Vector3 scale) { transform()->SetLocalScale(scale); }
  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  // Unit scale by default, so a tweener whose ends were not set does not collapse the object to
  // zero size.
  Engine::Vector3 from = Engine::Vector3::one();
  Engine::Vector3 to = Engine::Vector3::one();

 protected:
  void OnUpdate(float factor, bool isFinished) override { SetValue(from * (1.0f - factor) + to * factor); }
};

}  // namespace Vantiry
