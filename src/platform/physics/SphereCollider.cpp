/*
 * Turns the local center and radius into a world sphere on each call, and reflects radius after
 * the base fields.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace Engine {

SphereShape SphereCollider::sphere() const {
  // The sign of radius is dropped: -2 with MaxAbsScale() at 3 gives 6.
  return {transform()->TransformPoint(center), std::fabs(radius) * MaxAbsScale()};
}

void SphereCollider::Reflect(Reflector& reflector) {
  Collider::Reflect(reflector);
  reflector.Field("radius", radius);
}

}  // namespace Engine
