/*
 * Makes, blends and measures rotations held as quaternions. Angles come in and go out in degrees,
 * while the components hold the sine and cosine of half the angle. A quaternion and its negative
 * are the same rotation, so Lerp(), Slerp() and Angle() allow for the sign. RotateTowards() turns
 * the result of Angle() into a fraction for Slerp(), which hands close inputs to Lerp().
 */
#include "platform/base/Quaternion.h"

#include <cmath>

namespace Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

namespace {

// AngleAxis about an axis of length one, which normalising would leave bit for bit as it is.
Quaternion AboutUnitAxis(float degrees, Vector3 n) {
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The rightmost factor turns a vector first. The formulas in eulerAngles() rest on this order,
  // so the two must change together.
  return AboutUnitAxis(y, Vector3::up()) * AboutUnitAxis(x, Vector3::right()) * AboutUnitAxis(z, Vector3::forward());
}

Quaternion Quaternion::normalized() const {
  const float m = std::sqrt(Dot(*this, *this));
  // Keeps a zero quaternion from being divided by its own length.
  if (m < 1e-8f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-10f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // Here up is zero or runs along forward, so world up stands in, or right when forward itself is
  // nearly vertical.
  if (r.sqrMagnitude() < 1e-10f) r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::right(), f);
  r = r.normalized();
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f, turned into a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times a component that is at least about one half, which keeps the
  // division away from zero. Looking along -Z gives a trace of -1 with m11 = 1 the largest, so s =
  // 4 and q = (0, 1, 0, 0), a half turn about Y.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized(), b = to.normalized();
  const float d = Vector3::Dot(a, b);
  if (d > 1.0f - 1e-6f) return identity();
  // For opposite directions both the cross product and 1 + d shrink to zero, so a half turn is
  // made about an axis picked perpendicular to a.
  if (d < -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // sin(theta) nears zero here, and the weights below divide by it.
  if (d > 0.9995f) return Lerp(a, b, t);
  const float theta = std::acos(d);
  const float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
  const float sb = std::sin(t * theta) / std::sin(theta);
  return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}
      .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  // Angles under about 0.16 degrees read as exactly zero, which RotateTowards() tests for before
  // it divides.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and maxDegrees = 30, t is 1/3. The cap at 1 prevents overshooting.
  return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  const Quaternion q = normalized();
  const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // With pitch within about 0.8 degrees of 90 or -90, yaw and roll turn about nearly the same
  // axis, so roll is set to 0 and yaw takes the whole turn.
  if (std::fabs(sinX) >= 0.9999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
  }
  auto wrap = [](float a) { return a < 0.0f ? a + 360.0f : a; };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace Engine
