/*
 * Derives box axes, capsule end points and axis-aligned bounds from world-space shapes; the
 * variant overload picks the matching one.
 */
#include "platform/physics/PhysicsShapes.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Vector3 BoxShape::axis(int i) const {
  static constexpr Vector3 kLocalAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  return rotation * kLocalAxes[i];
}

// Height 2 with radius 0.5 gives 0.5. Height 0.8 would give -0.1, so it is clamped to 0 and both
// cap centres fall on the centre.
float CapsuleShape::halfSegmentLength() const { return std::max(0.0f, height * 0.5f - radius); }
Vector3 CapsuleShape::pointA() const { return center - axis.normalized() * halfSegmentLength(); }
Vector3 CapsuleShape::pointB() const { return center + axis.normalized() * halfSegmentLength(); }

Bounds BoundsOf(const SphereShape& sphere) {
  return Bounds(sphere.center, Vector3::one() * (2 * sphere.radius));
}

Bounds BoundsOf(const BoxShape& box) {
  const Vector3 e = box.extents();
  Vector3 reach;
  for (int i = 0; i < 3; ++i) {
    const Vector3 a = box.axis(i) * e[i];
    // Absolute values add up the farthest corner's reach: a unit box turned 45 degrees about y
    // reaches about 0.707 in x.
    reach += Vector3(std::fabs(a.x), std::fabs(a.y), std::fabs(a.z));
  }
  return Bounds(box.center, reach * 2.0f);
}

Bounds BoundsOf(const CapsuleShape& capsule) {
  const Vector3 a = capsule.pointA(), b = capsule.pointB();
  const Vector3 r = Vector3::one() * capsule.radius;
  const Vector3 lo = Vector3::Min(a, b) - r, hi = Vector3::Max(a, b) + r;
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

Bounds BoundsOf(const Shape& shape) {
  return std::visit([](const auto& s) { return BoundsOf(s); }, shape);
}

}  // namespace Engine
