/*
 * Keeps enabled cameras findable and turns a camera component into the plain RenderCamera that
 * projection and drawing work from. Enabling and disabling add to and remove from one shared list,
 * which the lookups scan in order. Shake stores a strength and a duration, LateUpdate turns them
 * into an offset once a frame, and renderCamera copies that offset along with the transform and
 * settings. The screen size is one value shared by all cameras.
 */
#include "platform/rendering/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/LiveList.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

Vector2Int& ScreenSizeState() {
  static Vector2Int size{1280, 720};
  return size;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : allCameras())
    if (camera->CompareTag("MainCamera")) return camera;
  return nullptr;
}

Camera* Camera::FindByName(std::string_view objectName) {
  for (Camera* camera : allCameras())
    if (camera->gameObject()->name() == objectName) return camera;
  return nullptr;
}

Camera* Camera::FindForLayer(int layer) {
  Camera* best = nullptr;
  int bestLayers = 0;
  for (Camera* camera : allCameras()) {
    if (!camera->cullingMask.Contains(layer)) continue;
    // The cast is needed because popcount takes only unsigned types; a mask of -1 counts as 32
    // layers.
    const int layers = std::popcount(static_cast<uint32_t>(camera->cullingMask.value()));
    // A mask of 1 layer beats one of 32 whatever their depths. When both count and depth are
    // equal, the camera earlier in the list stays.
    if (!best || layers < bestLayers || (layers == bestLayers && camera->depth > best->depth)) {
      best = camera;
      bestLayers = layers;
    }
  }
  return best;
}

const std::vector<Camera*>& Camera::allCameras() { return LiveList<Camera>::items(); }

Vector2Int Camera::screenSize() { return ScreenSizeState(); }

void Camera::SetScreenSize(Vector2Int size) {
  // Each side is held to at least 1, so a size of 0 x 0 is stored as 1 x 1.
  ScreenSizeState() = {std::max(size.x, 1), std::max(size.y, 1)};
}

int Camera::pixelWidth() const { return static_cast<int>(renderCamera().pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(renderCamera().pixelRect().height); }

RenderCamera Camera::renderCamera() const {
  RenderCamera camera;
  camera.name = gameObject()->name();
  camera.position = transform()->position();
  camera.rotation = transform()->rotation();
  camera.orthographic = orthographic;
  camera.fieldOfView = fieldOfView;
  camera.orthographicSize = orthographicSize;
  camera.nearClipPlane = nearClipPlane;
  camera.farClipPlane = farClipPlane;
  camera.rect = rect;
  camera.lensShift = lensShift;
  camera.depth = depth;
  camera.cullingMask = static_cast<uint32_t>(cullingMask.value());
  camera.clearFlags = clearFlags;
  camera.backgroundColor = backgroundColor;
  camera.shakeOffset = shakeOffset_;
  camera.screenSize = screenSize();
  return camera;
}

void Camera::Shake(float amplitude, float duration) {
  if (amplitude <= 0 || duration <= 0) return;
  // What is left of the running shake: amplitude 2 over 4 s with 1 s to go gives 0.5, so a new 0.4
  // is ignored and a new 0.5 takes over. The test also avoids dividing by a duration still at
  // zero.
  const float current = shakeRemaining_ > 0 ? shakeAmplitude_ * shakeRemaining_ / shakeDuration_ : 0;
  if (amplitude < current) return;
  shakeAmplitude_ = amplitude;
  shakeDuration_ = duration;
  shakeRemaining_ = duration;
}

void Camera::StopShake() {
  shakeRemaining_ = 0;
  shakeOffset_ = Vector3::zero();
}

void Camera::LateUpdate() {
  if (shakeRemaining_ <= 0) return;
  const float dt = Time::deltaTime();
  shakeRemaining_ = std::max(shakeRemaining_ - dt, 0.0f);
  shakePhase_ += dt;
  // Ending through StopShake zeroes the offset, which would otherwise keep the last frame's value.
  if (shakeRemaining_ <= 0) {
    StopShake();
    return;
  }
  // Sums of unrelated sines: a jitter that never repeats visibly and leaves Random alone.
  const float t = shakePhase_ * 30;
  // The weights 0.6 and 0.4 add up to 1, so x and y each stay within -1 to 1 before scaling.
  const float x = std::sin(t * 1.13f) * 0.6f + std::sin(t * 2.71f + 1.3f) * 0.4f;
  const float y = std::sin(t * 1.37f + 0.7f) * 0.6f + std::sin(t * 3.07f + 2.1f) * 0.4f;
  const float strength = shakeAmplitude_ * shakeRemaining_ / shakeDuration_;
  shakeOffset_ = (transform()->right() * x + transform()->up() * y) * strength;
}

void Camera::OnEnable() { LiveList<Camera>::Add(this); }

void Camera::OnDisable() {
  LiveList<Camera>::Remove(this);
  // Clears the offset too, so a camera disabled in mid-shake does not come back displaced.
  StopShake();
}

void Camera::Reflect(Reflector& reflector) {
  reflector.Field("fieldOfView", fieldOfView);
  reflector.Field("orthographic", orthographic);
  reflector.Field("orthographicSize", orthographicSize);
  reflector.Field("nearClipPlane", nearClipPlane);
  reflector.Field("farClipPlane", farClipPlane);
  reflector.Field("rect", rect);
  reflector.Field("lensShift", lensShift);
  reflector.Field("depth", depth);
  reflector.Field("cullingMask", cullingMask);
  reflector.Field("clearFlags", clearFlags);
  reflector.Field("backgroundColor", backgroundColor);
  reflector.Field("cameraStack", cameraStack);
}

}  // namespace Engine
