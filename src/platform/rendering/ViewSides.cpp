#include "platform/rendering/ViewSides.h"

#include <cmath>

namespace Engine {

ViewSides::ViewSides(const Matrix4x4& viewProjection) {
  // Clip row r of a point p is row(r) . p + m[3][r]; the sides are w + x, w - x, w + y, ... >= 0.
  auto row = [&](int r) { return Vector3(viewProjection.m[0][r], viewProjection.m[1][r], viewProjection.m[2][r]); };
  const Vector3 w = row(3);
  const float wOffset = viewProjection.m[3][3];
  usable_ = true;
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign = 0; sign < 2; ++sign) {
      const float toward = sign == 0 ? 1.0f : -1.0f;
      const Vector3 normal = w + row(axis) * toward;
      const float offset = wOffset + viewProjection.m[3][axis] * toward;
      const float length = normal.magnitude();
      if (!(length > 0) || !std::isfinite(length) || !std::isfinite(offset)) usable_ = false;
      // The clip test works out w and x (or y, z) apart before it compares them: its rounding
      // goes with their sizes, which a side nearly along both (the far one) divides by little.
      const float spread = (w.magnitude() + row(axis).magnitude()) / length;
      const float offsetSpread = (std::fabs(wOffset) + std::fabs(viewProjection.m[3][axis])) / length;
      sides_[axis * 2 + sign] = {normal / length, offset / length, spread, offsetSpread};
    }
  }
}

ViewSides::Verdict ViewSides::Judge(Vector3 centre, float radius) const {
  if (!usable_) return Verdict::Unsure;
  // A thousandth of the sizes involved: far beyond what float rounding of the box, of the clip
  // test and of the sphere itself comes to.
  constexpr float kTolerance = 1e-3f;
  // A box inside the sphere has its axis-aligned corners inside the sphere's cube, within this
  // many radii of the centre (just over the square root of 3).
  constexpr float kCornerReach = 1.7321f;
  const float size = centre.magnitude() + kCornerReach * radius + 1;
  bool inside = true;
  for (const Side& side : sides_) {
    const float distance = Vector3::Dot(side.normal, centre) + side.offset;
    const float margin = kTolerance * (size * side.spread + side.offsetSpread);
    // Every corner beyond this side: InView finds it so. A NaN anywhere fails both tests.
    if (distance < -(kCornerReach * radius + margin)) return Verdict::Unseen;
    // Some point of the box, and so some corner, is well inside this side.
    if (!(distance > radius + margin)) inside = false;
  }
  return inside ? Verdict::Seen : Verdict::Unsure;
}

}  // namespace Engine
