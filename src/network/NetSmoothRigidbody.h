#pragma once

#include "platform/engine/Behaviour.h"

// The smoothing settings of a networked rigid body that the networked unit sets from its movement;
// the smoothing itself follows the received states of a transport, which this build does not have.
class NetSmoothRigidbody : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override { arrivalSpeed = maxSpeed / arrivalDistance; }

  float maxDistance = 5;
  float interPolationBackTimeMs = 200;
  float maxExtrapolationTimeMs = 500;
  float maxSpeed = 4.6f;
  float arrivalDistance = 1;
  float arrivalSpeed = 0;
};
