#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Matrix4x4.h"

namespace Engine {

// The eight corners of a box carried by a matrix, as `matrix * Vector4(corner, 1)` gives them bit
// for bit: each product of a matrix entry and a corner coordinate is one of two per axis, so it is
// worked out once and the sums are taken in the order the full product takes them. Corner `i` has
// the high x when bit 0 is set, the high y with bit 1, the high z with bit 2.
class BoxCorners {
 public:
  BoxCorners(const Bounds& box, const Matrix4x4& matrix) {
    const Vector3 lo = box.min(), hi = box.max();
    for (int row = 0; row < 4; ++row) {
      for (int axis = 0; axis < 3; ++axis) {
        terms_[axis][0][row] = matrix.m[axis][row] * lo[axis];
        terms_[axis][1][row] = matrix.m[axis][row] * hi[axis];
      }
      last_[row] = matrix.m[3][row] * 1.0f;
    }
  }

  float Row(int corner, int row) const {
    return terms_[0][corner & 1][row] + terms_[1][(corner >> 1) & 1][row] + terms_[2][(corner >> 2) & 1][row] +
           last_[row];
  }
  Vector3 Point(int corner) const { return {Row(corner, 0), Row(corner, 1), Row(corner, 2)}; }
  Vector4 Clip(int corner) const { return {Row(corner, 0), Row(corner, 1), Row(corner, 2), Row(corner, 3)}; }

 private:
  float terms_[3][2][4];  // by axis, low or high side, row
  float last_[4];
};

}  // namespace Engine
