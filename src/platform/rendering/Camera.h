#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Ref.h"
#include "platform/render/RenderCamera.h"

namespace Engine {

template <>
struct EnumNames<CameraClearFlags> {
  static constexpr std::pair<std::string_view, CameraClearFlags> values[] = {
      {"Skybox", CameraClearFlags::Skybox},
      {"SolidColor", CameraClearFlags::SolidColor},
      {"Depth", CameraClearFlags::Depth},
      {"Nothing", CameraClearFlags::Nothing}};
};

// A view of the scene: its object's transform places it, looking along the transform's forward.
// Every enabled camera draws each frame in ascending depth, seeing only the layers of its culling
// mask; cameras in another camera's stack draw right after it, over its picture. Screen points are
// pixels from the bottom-left of the screen; the z of a screen or viewport point is the distance in
// front of the camera.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};
  Vector2 lensShift{0, 0};  // see RenderCamera::lensShift
  float depth = 0;
  LayerMask cullingMask = LayerMask(-1);
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // Overlay cameras drawn over this one; they keep its picture and clear only depth.
  std::vector<Ref<Camera>> cameraStack;

  // The first enabled camera tagged "MainCamera"; null when there is none.
  static Camera* main();
  // The enabled camera on the active object of that name.
  static Camera* FindByName(std::string_view objectName);
  // The enabled camera that draws `layer`; of several, the one whose mask names the fewest layers
  // (a GUI camera before a world camera that sees everything), then the highest depth.
  static Camera* FindForLayer(int layer);
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // The screen every camera draws on, in pixels; the render system keeps it current.
  static Vector2Int screenSize();
  static void SetScreenSize(Vector2Int size);
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return renderCamera().aspect(); }

  // This camera as the renderer sees it this frame, shake included.
  RenderCamera renderCamera() const;

  Vector3 WorldToScreenPoint(Vector3 world) const { return renderCamera().WorldToScreenPoint(world); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return renderCamera().ScreenToWorldPoint(screen); }
  Vector3 WorldToViewportPoint(Vector3 world) const { return renderCamera().WorldToViewportPoint(world); }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const { return renderCamera().ViewportToWorldPoint(viewport); }
  Vector3 ScreenToViewportPoint(Vector3 screen) const { return renderCamera().ScreenToViewportPoint(screen); }
  Vector3 ViewportToScreenPoint(Vector3 viewport) const { return renderCamera().ViewportToScreenPoint(viewport); }
  Ray ScreenPointToRay(Vector3 screen) const { return renderCamera().ScreenPointToRay(screen); }
  Ray ViewportPointToRay(Vector3 viewport) const { return renderCamera().ViewportPointToRay(viewport); }

  // Shakes the view by up to `amplitude` world units, fading out over `duration` seconds of game
  // time. A stronger shake replaces a weaker one still running.
  void Shake(float amplitude, float duration);
  void StopShake();
  Vector3 shakeOffset() const { return shakeOffset_; }
  bool isShaking() const { return shakeRemaining_ > 0; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Reflect(Reflector& reflector) override;

 private:
  float shakeAmplitude_ = 0;
  float shakeDuration_ = 0;
  float shakeRemaining_ = 0;
  float shakePhase_ = 0;
  Vector3 shakeOffset_;
};

}  // namespace Engine
