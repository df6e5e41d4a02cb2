#pragma once

#include "platform/base/Vector.h"

namespace Engine {

// The ground area an obstacle covers, on the XZ plane: a box (turned about the up axis by
// `yawDegrees`) or a circle. The height of `center` is ignored.
struct GridFootprint {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vector3 center;
  Vector2 size;  // box: width along x, depth along z, before the turn
  float yawDegrees = 0.0f;
  float radius = 0.0f;

  static GridFootprint Box(Vector3 center, Vector2 size, float yawDegrees = 0.0f) {
    return {Kind::Box, center, size, yawDegrees, 0.0f};
  }
  static GridFootprint Circle(Vector3 center, float radius) {
    return {Kind::Circle, center, {}, 0.0f, radius};
  }
};

}  // namespace Engine
