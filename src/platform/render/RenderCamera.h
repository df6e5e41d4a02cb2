#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector.h"

namespace Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Everything the renderer needs of one camera, as plain data. The camera looks along its +Z forward
// (rotation * Vector3::forward()); screen points are pixels from the bottom-left of the screen and
// viewport points run 0..1 across the camera's own rect. The z of a screen or viewport point is the
// distance in world units in front of the camera.
struct RenderCamera {
  std::string name = "Camera";
  Vector3 position;
  Quaternion rotation;
  bool orthographic = false;
  float fieldOfView = 60.0f;      // vertical, degrees
  float orthographicSize = 5.0f;  // half the view height, world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Rect rect{0, 0, 1, 1};  // normalised viewport on the screen
  // Moves the picture in the viewport without turning the camera: the point straight ahead shows at
  // viewport (0.5 + x / 2, 0.5 + y / 2) instead of the middle (a shifted lens).
  Vector2 lensShift{0, 0};
  float depth = 0;        // cameras draw in ascending depth
  uint32_t cullingMask = 0xFFFFFFFFu;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  Vector3 shakeOffset;  // world-space offset added to the position for this frame only
  Vector2Int screenSize{1280, 720};

  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
  Vector3 eyePosition() const { return position + shakeOffset; }
  Vector3 forward() const { return rotation * Vector3::forward(); }
  Vector3 right() const { return rotation * Vector3::right(); }
  Vector3 up() const { return rotation * Vector3::up(); }

  Rect pixelRect() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;  // to GL eye space (looking down -Z)
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // Rays start on the near plane.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

 private:
  Vector2 halfExtentsAtDepth(float depth) const;  // half width and height of the view at a depth
};

}  // namespace Engine
