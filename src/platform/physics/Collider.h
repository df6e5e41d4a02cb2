#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Component.h"
#include "platform/physics/PhysicsShapes.h"

namespace Engine {

class Rigidbody;

// A collision volume on a game object. It takes part in contacts and queries while it is
// enabled and its object is active; a trigger reports OnTriggerEnter/Stay/Exit, a solid one
// OnCollisionEnter/Stay/Exit. Sizes are in the object's space: the world shape follows the
// transform's position, rotation and scale.
class Collider : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled, awake, and on an active object that is not being destroyed.
  bool participates() const;

  // The nearest rigid body on this object or above it; null for a static collider.
  Rigidbody* attachedRigidbody() const;
  virtual Shape worldShape() const = 0;
  // Compared bit for bit: the same inputs under a transform that did not move give the same shape.
  virtual ShapeInputs shapeInputs() const = 0;
  // World-space axis-aligned box around the shape.
  Bounds bounds() const { return BoundsOf(worldShape()); }

  void Awake() override;
  void OnDestroy() override;
  void Reflect(Reflector& reflector) override;

  Vector3 center;
  bool isTrigger = false;

 protected:
  Collider() = default;
  // The largest absolute scale factor, which is how a sphere's radius grows.
  float MaxAbsScale() const;

 private:
  friend class PhysicsWorld;
  bool enabled_ = true;
  int physicsId_ = -1;  // slot in the physics world while registered
};

}  // namespace Engine
