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
  // Inline, as bounds and view tests transform corners by the thousand a frame.
  Vector4 operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
  }
  Vector3 MultiplyPoint(Vector3 p) const;  // with perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    return {r.x, r.y, r.z};
  }
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 inverse() const;
  const float* data() const { return &m[0][0]; }
};

}  // namespace Engine
