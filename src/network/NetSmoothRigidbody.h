#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

// The client-side smoothing of a networked rigid body toward the states the server sends: each
// physics step it holds the received rotation and pushes the body horizontally toward the received
// position, slowing down within arrivalDistance, or jumps there when told to teleport. The states
// come from the absent transport, so nothing fills targetDir, targetDistance, targetRot or tmpPos
// in this build; the networked unit sets the speed from its movement.
class NetSmoothRigidbody : public Engine::Behaviour {
 public:
  struct State {
    double timestamp = 0;
    Engine::Vector3 pos;
    Engine::Vector3 vel;
    float rot = 0;
  };

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void FixedUpdate() override;

  float maxDistance = 5;
  float interPolationBackTimeMs = 200;
  float maxExtrapolationTimeMs = 500;
  float maxSpeed = 4.6f;
  float arrivalDistance = 1;
  float arrivalSpeed = 0;
  Engine::Vector3 velocity;
  Engine::Vector3 targetDir;
  float targetDistance = 0;
  Engine::Quaternion targetRot;
  Engine::Quaternion curRot;
  bool teleport = false;
  Engine::Vector3 tmpPos;
  bool firstState = true;
  State mostCurrentReceivedState;
  double mostCurrentReceivedTimestamp = 0;
  bool StopSync = false;
};
