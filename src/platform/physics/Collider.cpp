/*
 * Ties a collider's life to the physics world: waking adds it, destruction removes it, and in
 * between its state decides whether it participates. Derived colliders extend the reflected fields
 * and build their shapes on the transform.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

bool Collider::participates() const {
  const GameObject* object = gameObject();
  // The id is negative while unregistered, which rules out a collider that has not woken. The
  // object is tested for null before it is asked anything.
  return enabled_ && physicsId_ >= 0 && object && object->activeInHierarchy() && !object->isDestroying();
}

// Searches anew on each call and needs a game object to start from.
Rigidbody* Collider::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody>(true); }

void Collider::Awake() { PhysicsWorld::instance().AddCollider(this); }

void Collider::OnDestroy() { PhysicsWorld::instance().RemoveCollider(this); }

void Collider::Reflect(Reflector& reflector) {
  reflector.Field("enabled", enabled_);
  reflector.Field("isTrigger", isTrigger);
  reflector.Field("center", center);
}

float Collider::MaxAbsScale() const {
  const Vector3 scale = transform()->lossyScale();
  // The sign is dropped so that mirroring does not shrink the result: scale (1, -3, 2) gives 3.
  return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace Engine
