/*
 * Each physics step turns the remaining distance and direction into a wanted velocity, and that
 * velocity into a force on the body. Awake has to run first, because it derives the slope of the
 * slowdown; targetDistance is the shared state that the steps use up.
 */
#include "network/NetSmoothRigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

void NetSmoothRigidbody::Reflect(Engine::Reflector& r) {
  r.Field("maxDistance", maxDistance);
  r.Field("interPolationBackTimeMs", interPolationBackTimeMs);
  r.Field("maxExtrapolationTimeMs", maxExtrapolationTimeMs);
  r.Field("maxSpeed", maxSpeed);
  r.Field("arrivalDistance", arrivalDistance);
}

void NetSmoothRigidbody::Awake() {
  // This slope lets the slowdown meet full speed without a jump: with 4.6 and 1, a distance of 0.5
  // gives a speed of 2.3.
  arrivalSpeed = maxSpeed / arrivalDistance;
  curRot = targetRot = transform()->rotation();
}

void NetSmoothRigidbody::FixedUpdate() {
  if (StopSync) return;
  transform()->SetRotation(targetRot);
  if (targetDistance == 0) return;
  const float step = Engine::Time::fixedDeltaTime();
  const float speed = targetDistance > arrivalDistance ? maxSpeed : targetDistance * arrivalSpeed;
  velocity = targetDir * speed;
  if (auto* body = GetComponent<Engine::Rigidbody>()) {
    const Engine::Vector3 current = body->velocity;
    // Dividing the missing velocity by the step gives the acceleration that closes the gap in one
    // step; y stays 0, so vertical motion is left to the physics.
    body->AddForce({(velocity.x - current.x) / step, 0, (velocity.z - current.z) / step});
  }
  // Counts down the planned travel, not the measured one: with a 0.02 s step, 0.5 left at speed
  // 2.3 becomes 0.454.
  targetDistance -= speed * step;
  if (!teleport) return;
  transform()->SetPosition(tmpPos);
  mostCurrentReceivedState.pos = transform()->position();
  firstState = true;
  teleport = false;
}
