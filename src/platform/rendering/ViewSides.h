#pragma once

#include <array>

#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector.h"

namespace Engine {

// The six sides of a view-projection as SceneFrameBuilder::InView tests a box against them, for
// telling cheaply whether a sphere lies wholly in view or wholly beyond one side. Judge answers
// Seen or Unseen only where InView on any box inside the sphere is sure to answer the same (true,
// false), allowing for float rounding many times over; near a side it is Unsure and the box has
// to be tested.
class ViewSides {
 public:
  enum class Verdict { Seen, Unseen, Unsure };

  ViewSides() = default;
  explicit ViewSides(const Matrix4x4& viewProjection);

  Verdict Judge(Vector3 centre, float radius) const;

 private:
  // A point is on the inner side by `normal . p + offset`, the normal of unit length. What
  // rounding may make of that distance grows with the size of p by `spread` and with the view's
  // own offsets by `offsetSpread`.
  struct Side {
    Vector3 normal;
    float offset = 0;
    float spread = 0;
    float offsetSpread = 0;
  };
  std::array<Side, 6> sides_{};
  bool usable_ = false;
};

}  // namespace Engine
