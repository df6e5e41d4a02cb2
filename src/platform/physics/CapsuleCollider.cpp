/*
 * Builds the world-space capsule from the object-space fields and the transform, and adds those
 * fields to what the base collider reflects.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace Engine {

CapsuleShape CapsuleCollider::capsule() const {
  const Transform* t = transform();
  const Vector3 scale = t->lossyScale();
  const float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  // An out-of-range direction is pulled to the nearest axis, 7 to 2 for example, which also keeps
  // the indexing of s in bounds.
  const int axis = std::clamp(direction, 0, 2);
  const Vector3 localAxis = axis == 0 ? Vector3::right() : axis == 1 ? Vector3::up() : Vector3::forward();
  // The larger of the two scales across the axis widens the radius, so the section stays round.
  // With scale (2, 3, 4), direction 1, radius 0.5 and height 2, the radius becomes 2 and the
  // height 6.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  CapsuleShape shape;
  shape.center = t->TransformPoint(center);
  shape.radius = std::fabs(radius) * across;
  shape.height = std::fabs(height) * s[axis];
  shape.axis = (t->rotation() * localAxis).normalized();
  return shape;
}

void CapsuleCollider::Reflect(Reflector& reflector) {
  Collider::Reflect(reflector);
  reflector.Field("radius", radius);
  reflector.Field("height", height);
  reflector.Field("direction", direction);
}

}  // namespace Engine
