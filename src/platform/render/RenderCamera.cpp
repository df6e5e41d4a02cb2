/*
 * Builds a camera's matrices and converts points between world, viewport and screen space, working
 * everything out afresh from the camera's fields on each call. Screen conversions go through the
 * viewport ones, and both directions between world and viewport share halfExtentsAtDepth. They
 * apply the lens and its shift by hand instead of through projectionMatrix, so a change to either
 * has to be made in both places or picking drifts from what is drawn.
 */
#include "platform/render/RenderCamera.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Keeps a perspective divide finite for points in the camera's own plane.
float SafeDepth(float z) {
  constexpr float kMinimum = 1e-6f;
  if (std::fabs(z) >= kMinimum) return z;
  // Keeps the sign, so a point just behind the eye stays behind: -1e-9 becomes -1e-6. Zero counts
  // as in front.
  return z < 0 ? -kMinimum : kMinimum;
}

}  // namespace

Rect RenderCamera::pixelRect() const {
  const float width = static_cast<float>(std::max(screenSize.x, 1));
  const float height = static_cast<float>(std::max(screenSize.y, 1));
  // Clamps the edges, not the size, so a rect hanging off the screen is cut: x -0.25 with width
  // 0.5 leaves 0 to 0.25, which is 320 of 1280 pixels.
  const float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
  const float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
  return {x0 * width, y0 * height, std::max(x1 - x0, 0.0f) * width, std::max(y1 - y0, 0.0f) * height};
}

float RenderCamera::aspect() const {
  const Rect pixels = pixelRect();
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 RenderCamera::worldToCameraMatrix() const { return Matrix4x4::View(eyePosition(), rotation); }

Matrix4x4 RenderCamera::projectionMatrix() const {
  Matrix4x4 projection;
  if (!orthographic) {
    projection = Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  } else {
    const float halfHeight = orthographicSize, halfWidth = orthographicSize * aspect();
    projection = Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
  }
  if (lensShift == Vector2::zero()) return projection;
  // Clip-space x and y move by the shift times w, so the picture moves by the same part of the view
  // at every depth.
  Matrix4x4 shift = Matrix4x4::identity();
  shift(0, 3) = lensShift.x;
  shift(1, 3) = lensShift.y;
  return shift * projection;
}

Vector2 RenderCamera::halfExtentsAtDepth(float depth) const {
  // At 60 degrees and depth 10 the half height is tan(30°) * 10, about 5.77. An orthographic view
  // ignores the depth.
  const float halfHeight =
      orthographic ? orthographicSize : std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * depth;
  return {halfHeight * aspect(), halfHeight};
}

Vector3 RenderCamera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = Quaternion::Inverse(rotation) * (world - eyePosition());
  const Vector2 half = halfExtentsAtDepth(orthographic ? 1.0f : SafeDepth(local.z));
  // Behind a perspective camera the extents are negative and x and y come out mirrored, so callers
  // have to check the sign of z.
  return {0.5f + (local.x / half.x + lensShift.x) / 2.0f, 0.5f + (local.y / half.y + lensShift.y) / 2.0f, local.z};
}

Vector3 RenderCamera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector2 half = halfExtentsAtDepth(viewport.z);
  const Vector3 local{((viewport.x - 0.5f) * 2.0f - lensShift.x) * half.x, ((viewport.y - 0.5f) * 2.0f - lensShift.y) * half.y,
                      viewport.z};
  return eyePosition() + rotation * local;
}

Vector3 RenderCamera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = pixelRect();
  const float width = std::max(pixels.width, 1e-6f), height = std::max(pixels.height, 1e-6f);
  return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 RenderCamera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 RenderCamera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 RenderCamera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray RenderCamera::ViewportPointToRay(Vector3 viewport) const {
  // The caller's z is ignored. A perspective camera needs a near plane above zero, or this point
  // is the eye itself and the ray has no direction.
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(onNear, forward());
  return Ray(onNear, onNear - eyePosition());
}

Ray RenderCamera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace Engine
