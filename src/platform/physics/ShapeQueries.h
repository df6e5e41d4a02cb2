#pragma once

#include "platform/base/Geometry.h"
#include "platform/physics/PhysicsShapes.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;  // unit length, facing the ray
  float distance = 0.0f;
  Collider* collider = nullptr;  // set by the Physics queries; shape tests leave it null
};

// Shape tests the physics world builds on. A ray that starts inside a shape does not hit it (a
// unit's own collider never stops a ray it casts); shapes that only touch count as overlapping.
namespace ShapeQueries {

bool Raycast(const SphereShape& sphere, const Ray& ray, float maxDistance, RaycastHit& hit);
bool Raycast(const BoxShape& box, const Ray& ray, float maxDistance, RaycastHit& hit);
bool Raycast(const CapsuleShape& capsule, const Ray& ray, float maxDistance, RaycastHit& hit);
bool Raycast(const Shape& shape, const Ray& ray, float maxDistance, RaycastHit& hit);

// Here, as most pairs a step tests are two spheres.
inline bool Overlaps(const SphereShape& a, const SphereShape& b) {
  const float reach = a.radius + b.radius;
  return (a.center - b.center).sqrMagnitude() <= reach * reach;
}
bool Overlaps(const SphereShape& a, const BoxShape& b);
bool Overlaps(const SphereShape& a, const CapsuleShape& b);
bool Overlaps(const BoxShape& a, const BoxShape& b);
bool Overlaps(const BoxShape& a, const CapsuleShape& b);
bool Overlaps(const CapsuleShape& a, const CapsuleShape& b);
bool Overlaps(const Shape& a, const Shape& b);
inline bool OverlapSphere(const SphereShape& sphere, const Shape& shape) {
  return Overlaps(Shape(sphere), shape);
}

// What lets a pair keep the last test's answer while its shapes move a little. MoveBetween: at
// least how far any point of `now` lies from where it lay in `was`, so how much nearer to or
// further from any other shape it came; kFarMove where not worked out (boxes, another kind).
// Clearance: how far two shapes are from meeting (apart) or from parting (overlapping), less a
// margin for the rounding of the floats; 0 where not worked out (only two spheres, or a sphere and
// a capsule, are). A pair moved less than its clearance overlaps exactly as it did.
constexpr double kFarMove = 1e6;
double MoveBetween(const Shape& was, const Shape& now);
double Clearance(const Shape& a, const Shape& b);

// The point of the box (inside or on it) nearest to `point`.
Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 point);
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point);
float SegmentSegmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);

}  // namespace ShapeQueries
}  // namespace Engine
