#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

// Keeps the world rotation `myRotation` (Euler degrees) after all movement, so a child keeps its
// orientation on a turning parent; with `useInitialRotation` the one it started with.
class ConstantRotation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;
  void LateUpdate() override;

  Engine::Vector3 myRotation;
  bool useInitialRotation = true;
};

// Turns about its own axes by `rotationVector` degrees each physics step, or per second with
// `timeBased`.
class EffectRotation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void FixedUpdate() override;

  Engine::Vector3 rotationVector;
  bool timeBased = false;
};

// Rocks back and forth: each second it turns by `rotationEuler` x `direction` and flips the sign.
class PivotRotation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void FixedUpdate() override;

  Engine::Vector3 rotationEuler;
  float direction = -1;
  float timer = 0;
};
