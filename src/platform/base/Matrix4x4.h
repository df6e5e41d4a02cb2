#pragma once

#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"

namespace Engine {

// Column-major 4x4 matrix (m[column][row]), as OpenGL takes it.
struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // View matrix of a camera at `eye` looking along its +Z forward (right-handed GL clip space).
  static Matrix4x4 View(Vector3 eye, Quaternion rotation);

  float operator()(int row, int column) const { return m[column][row]; }
  float& operator()(int row, int column) { return m[column][row]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 inverse() const;
  const float* data() const { return &m[0][0]; }
};

}  // namespace Engine
