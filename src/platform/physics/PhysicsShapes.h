#pragma once

#include <array>
#include <variant>

#include "platform/base/Geometry.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"

namespace Engine {

// Collision shapes in world space. Colliders compute these from their transform each step; the
// queries below never look at objects, only at shapes.
struct SphereShape {
  Vector3 center;
  float radius = 0.5f;
};

// An oriented box: `size` is the full edge length along each of the box's own axes.
struct BoxShape {
  Vector3 center;
  Vector3 size = Vector3::one();
  Quaternion rotation;

  Vector3 extents() const { return size * 0.5f; }
  // The box's own axes in world space.
  Vector3 axis(int i) const;
};

// A capsule: `height` is the full length end to end, caps included, along the unit `axis`; a
// height below twice the radius leaves a sphere.
struct CapsuleShape {
  Vector3 center;
  float radius = 0.5f;
  float height = 2.0f;
  Vector3 axis = Vector3::up();

  // The centres of the two caps.
  Vector3 pointA() const;
  Vector3 pointB() const;
  float halfSegmentLength() const;
};

using Shape = std::variant<SphereShape, BoxShape, CapsuleShape>;

// What a collider's world shape is made of besides its transform's pose (centre and sizes).
using ShapeInputs = std::array<float, 6>;

Bounds BoundsOf(const SphereShape& sphere);
Bounds BoundsOf(const BoxShape& box);
Bounds BoundsOf(const CapsuleShape& capsule);
Bounds BoundsOf(const Shape& shape);

}  // namespace Engine
