/*
 * Three ways to control an object's rotation: held fixed in LateUpdate, turned steadily in physics
 * steps, or swung to and fro once a second.
 */
#include "control/RotationBehaviours.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void ConstantRotation::Reflect(Engine::Reflector& r) {
  r.Field("myRotation", myRotation);
  r.Field("useInitialRotation", useInitialRotation);
}

void ConstantRotation::Start() {
  if (useInitialRotation) myRotation = transform()->eulerAngles();
}

void ConstantRotation::LateUpdate() { transform()->SetEulerAngles(myRotation); }

void EffectRotation::Reflect(Engine::Reflector& r) {
  r.Field("rotationVector", rotationVector);
  r.Field("timeBased", timeBased);
}

void EffectRotation::FixedUpdate() {
  // With (0, 90, 0) and a 0.02 s step, the time-based form turns 1.8 degrees per step, the other a
  // full 90.
  transform()->Rotate(timeBased ? rotationVector * Engine::Time::fixedDeltaTime() : rotationVector);
}

void PivotRotation::Reflect(Engine::Reflector& r) {
  r.Field("rotationEuler", rotationEuler);
  r.Field("direction", direction);
}

void PivotRotation::FixedUpdate() {
  timer += Engine::Time::fixedDeltaTime();
  if (timer < 1) return;
  transform()->Rotate(rotationEuler * direction);
  direction = -direction;
  // Time beyond the full second is dropped, so swings are never less than a second apart.
  timer = 0;
}
