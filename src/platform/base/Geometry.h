/*
 * Small value types for rays, 3D boxes and 2D rectangles. Bounds stores centre and size and
 * derives its corners on each call, while Rect stores its lower corner and size.
 */
#pragma once

#include <cmath>

#include "platform/base/Vector.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Ray() = default;
  // Normalising here makes GetPoint's distance a true length; assigning direction directly skips
  // this.
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
  Vector3 center;
  Vector3 size;

  Bounds() = default;
  Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}
  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    // Boxes that only touch count as intersecting.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  void Encapsulate(Vector3 p) {
    // Both corners are taken before center changes, since min() and max() read it. On one axis,
    // -1..1 grown to 3 becomes centre 1, size 4.
    const Vector3 lo = Vector3::Min(min(), p), hi = Vector3::Max(max(), p);
    center = (lo + hi) * 0.5f;
    size = hi - lo;
  }
  Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
  // No NaN and no infinity anywhere.
  bool finite() const {
    // One test is enough because a NaN or infinity in any term makes the sum non-finite.
    return std::isfinite(center.x + center.y + center.z + size.x + size.y + size.z);
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The far edges are excluded, so of two rectangles side by side only one contains a point on
  // their shared edge.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
