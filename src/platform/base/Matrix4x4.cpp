/*
 * Builds and combines transform and projection matrices. Elements sit at m[column][row] and
 * vectors multiply from the right, so in A * B the matrix B acts first. The builders start from
 * the identity that a default Matrix4x4 holds and write over only the elements they need. View()
 * is made from TRS(), inverse() and the product, so a change to one of those also moves what a
 * camera sees.
 */
#include "platform/base/Matrix4x4.h"

#include <cmath>

namespace Engine {

// The rotated, scaled axes become the first three columns and the position the fourth, so a point
// is scaled, then turned, then moved. With p = (5, 0, 0), no rotation and s = (2, 2, 2), the point
// (1, 0, 0) lands on (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
  const Vector3 right = q * Vector3::right() * s.x;
  const Vector3 up = q * Vector3::up() * s.y;
  const Vector3 forward = q * Vector3::forward() * s.z;
  Matrix4x4 r;
  r.m[0][0] = right.x; r.m[0][1] = right.y; r.m[0][2] = right.z; r.m[0][3] = 0;
  r.m[1][0] = up.x; r.m[1][1] = up.y; r.m[1][2] = up.z; r.m[1][3] = 0;
  r.m[2][0] = forward.x; r.m[2][1] = forward.y; r.m[2][2] = forward.z; r.m[2][3] = 0;
  r.m[3][0] = p.x; r.m[3][1] = p.y; r.m[3][2] = p.z; r.m[3][3] = 1;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
  const float t = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 r;
  r.m[0][0] = t / aspect;
  r.m[1][1] = t;
  // Together with m[3][2] this maps depth -n to -1 and -f to 1 after the divide by w. With n = 1
  // and f = 3 the two are -2 and -3, so z = -3 gives 6 - 3 = 3 over w = 3, which is 1.
  r.m[2][2] = -(f + n) / (f - n);
  r.m[2][3] = -1;
  r.m[3][2] = -2.0f * f * n / (f - n);
  // Clears the 1 left by the identity, so that w is exactly -z.
  r.m[3][3] = 0;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
  Matrix4x4 r;
  r.m[0][0] = 2.0f / (rt - l);
  r.m[1][1] = 2.0f / (t - b);
  r.m[2][2] = -2.0f / (f - n);
  // With l = 0 and rt = 800, x is scaled by 0.0025 and shifted by -1, so 0 goes to -1 and 800 to
  // 1.
  r.m[3][0] = -(rt + l) / (rt - l);
  r.m[3][1] = -(t + b) / (t - b);
  r.m[3][2] = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::View(Vector3 eye, Quaternion rotation) {
  // World to camera, then flip Z: our cameras look down +Z, GL clip space looks down -Z.
  Matrix4x4 flip;
  flip.m[2][2] = -1;
  return flip * TRS(eye, rotation, Vector3::one()).inverse();
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
      r.m[c][row] = sum;
    }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  // A w of zero cannot be divided by, so the coordinates are then returned as they are.
  const float w = r.w != 0.0f ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // w = 0 cancels the translation column, so moving the matrix does not change a direction.
  const Vector4 r = *this * Vector4(v, 0.0f);
  return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  const float* a = data();
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along a[0] to a[3], whose cofactors are already in inv.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A nearly singular matrix yields the identity instead of huge or infinite values, and the
  // caller gets no other sign of it.
  if (std::fabs(det) < 1e-12f) return r;
  det = 1.0f / det;
  float* out = &r.m[0][0];
  for (int i = 0; i < 16; ++i) out[i] = inv[i] * det;
  return r;
}

}  // namespace Engine
