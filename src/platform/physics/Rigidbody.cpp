/*
 * Keeps the body registered with PhysicsWorld from Awake to OnDestroy and carries out one step of
 * its motion. Requested moves, turns and forces wait in fields until Integrate consumes them and
 * writes to the Transform.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

Vector3 Rigidbody::position() const { return transform()->position(); }

Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::Awake() { PhysicsWorld::instance().AddBody(this); }

void Rigidbody::OnDestroy() { PhysicsWorld::instance().RemoveBody(this); }

void Rigidbody::Reflect(Reflector& reflector) {
  reflector.Field("isKinematic", isKinematic);
  reflector.Field("velocity", velocity);
  reflector.Field("mass", mass);
  reflector.Field("freezeRotation", freezeRotation);
  reflector.Field("useGravity", useGravity);
}

void Rigidbody::AddForce(Vector3 force) {
  if (!isKinematic) force_ = force_ + force;
}

void Rigidbody::Integrate(float deltaSeconds) {
  Transform* t = transform();
  const Vector3 force = force_;
  // Cleared before any branch, so a force lasts one step even when a pending position makes that
  // step ignore it.
  force_ = {};
  if (pendingPosition_) {
    t->SetPosition(*pendingPosition_);
    pendingPosition_.reset();
  } else if (!isKinematic) {
    // Velocity changes before the position uses it: force 10 on mass 2 over 0.02 s adds 0.1. The
    // check avoids dividing by zero.
    if (mass > 0.0f) velocity = velocity + force * (deltaSeconds / mass);
    if (useGravity) velocity.y += kGravity * deltaSeconds;
    if (velocity.sqrMagnitude() > 0.0f) t->SetPosition(t->position() + velocity * deltaSeconds);
  }
  if (pendingRotation_) {
    t->SetRotation(*pendingRotation_);
    pendingRotation_.reset();
  }
}

}  // namespace Engine
