/*
 * Runs the camera once per late frame: reticle first, then the mouse angles, then `Follow` places
 * the camera and `Aim` places the target from that new pose. `Start` prepares the ray mask and the
 * camera transform, and `FindPlayer` runs it again when the player is found by tag later.
 * `maxCamDist` lives between frames, which lets the camera jump in front of a wall at once but
 * drift back slowly.
 */
#include "control/ShooterGameCamera.h"

#include <algorithm>

#include "platform/base/Quaternion.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITexture.h"
#include "units/UnitServices.h"

void ShooterGameCamera::Reflect(Engine::Reflector& r) {
  r.Field("findPlayerByTag", findPlayerByTag);
  r.Field("player", player);
  r.Field("aimTarget", aimTarget);
  r.Field("smoothingTime", smoothingTime);
  r.Field("pivotOffset", pivotOffset);
  r.Field("camOffset", camOffset);
  r.Field("closeOffset", closeOffset);
  r.Field("horizontalAimingSpeed", horizontalAimingSpeed);
  r.Field("verticalAimingSpeed", verticalAimingSpeed);
  r.Field("maxVerticalAngle", maxVerticalAngle);
  r.Field("minVerticalAngle", minVerticalAngle);
  r.Field("mouseSensitivity", mouseSensitivity);
  r.Field("reticle", reticlePath_);
  // Only the path is reflected; the texture follows from it on reading, and an empty path clears
  // it.
  if (r.reading()) reticle = reticlePath_.empty() ? nullptr : Engine::MaterialLibrary::LoadTexture(reticlePath_);
}

void ShooterGameCamera::Start() {
  if (!player) return;
  const int ignoreRaycast = Engine::LayerMask::NameToLayer("Ignore Raycast");
  // Clears the player's layer bit, so rays that begin beside the player don't stop on its own
  // body. Layer 8, for example, clears bit 8 and leaves the other layers to be hit.
  mask = ~(int32_t(1) << player->gameObject()->layer());
  if (ignoreRaycast >= 0) mask &= ~(int32_t(1) << ignoreRaycast);
  cam = transform();
  smoothPlayerPos = player->position();
  maxCamDist = 3;
}

bool ShooterGameCamera::FindPlayer() {
  if (player) return true;
  Engine::GameObject* tagged = findPlayerByTag.empty() ? nullptr : Engine::GameObject::FindWithTag(findPlayerByTag);
  if (!tagged) return false;
  player = tagged->transform();
  // The first `Start` returned early for lack of a player, so the mask, `cam` and the smoothed
  // position are still to be set.
  Start();
  return true;
}

void ShooterGameCamera::LateUpdate() {
  // Ahead of the early returns, so that the reticle is also hidden on frames where time stands
  // still.
  ShowReticle();
  const float dt = Engine::Time::deltaTime();
  if (dt == 0 || UnitServices::matchPause().paused()) return;
  if (!FindPlayer()) return;
  // The axis is clamped to 1 either way, so a fast flick turns no quicker than the aiming speed:
  // at 270 and a 0.02 s frame, 5.4 degrees at most.
  angleH += dt * horizontalAimingSpeed * std::clamp(Engine::Input::GetAxis("Mouse X"), -1.0f, 1.0f);
  angleV += dt * verticalAimingSpeed * std::clamp(Engine::Input::GetAxis("Mouse Y"), -1.0f, 1.0f);
  angleV = std::clamp(angleV, minVerticalAngle, maxVerticalAngle);
  Follow(dt);
  Aim();
}

// The pivot and close offsets turn with the yaw alone, so looking up or down does not swing them;
// `camOffset` turns with the full rotation. With the default offsets, zero angles and a settled
// height, the far point lies 2.65 units from the close point.
void ShooterGameCamera::Follow(float dt) {
  const Engine::Quaternion camRotation = Engine::Quaternion::Euler(-angleV, angleH, 0);
  const Engine::Quaternion aimRotation = Engine::Quaternion::Euler(0, angleH, 0);
  cam->SetRotation(camRotation);
  const Engine::Vector3 at = player->position();
  // Only the height is smoothed.
  smoothPlayerPos = Engine::Vector3::Lerp(smoothPlayerPos, at, std::clamp(smoothingTime * dt, 0.0f, 1.0f));
  smoothPlayerPos.x = at.x;
  smoothPlayerPos.z = at.z;
  const Engine::Vector3 farPoint = smoothPlayerPos + aimRotation * pivotOffset + camRotation * camOffset;
  const Engine::Vector3 closePoint = at + aimRotation * closeOffset;
  const float farDist = Engine::Vector3::Distance(farPoint, closePoint);
  // Eases toward the wanted distance: a 0.02 s frame closes a tenth of the gap, so from 1.7 toward
  // 2.65 it reaches 1.795.
  maxCamDist = maxCamDist + (farDist - maxCamDist) * std::clamp(dt * 5, 0.0f, 1.0f);
  const Engine::Vector3 direction = (farPoint - closePoint).normalized();
  Engine::RaycastHit hit;
  // The ray reaches 0.3 past the camera and a hit pulls it to 0.3 before the surface: a wall at 2
  // gives 1.7. The shorter value is stored, so the next frame eases out from there.
  if (Engine::Physics::Raycast(Engine::Ray(closePoint, direction), maxCamDist + 0.3f, mask, hit)) {
    maxCamDist = hit.distance - 0.3f;
  }
  cam->SetPosition(closePoint + direction * maxCamDist);
}

void ShooterGameCamera::Aim() {
  if (!aimTarget) return;
  const Engine::Vector3 forward = cam->forward();
  Engine::RaycastHit hit;
  // Used when the ray hits nothing; at least 5 units keeps the target from closing in on the
  // camera. A hit replaces it, even a nearer one, and puts the target 0.05 behind the surface.
  float distance = std::max(5.0f, Engine::Vector3::Distance(cam->position(), aimTarget->position()));
  if (Engine::Physics::Raycast(Engine::Ray(cam->position(), forward), 100, mask, hit)) distance = hit.distance + 0.05f;
  aimTarget->SetPosition(cam->position() + forward * distance);
}

void ShooterGameCamera::ShowReticle() {
  if (!reticle || Engine::Time::time() == 0 || Engine::Time::timeScale() == 0) {
    HideReticle();
    return;
  }
  // Made on first need and reused; later frames only refresh its texture, size and place, so a
  // changed screen size is followed.
  if (!reticleWidget_) {
    auto* object = Engine::GameObject::Create("Reticle");
    reticleWidget_ = object->AddComponent<Engine::UITexture>();
    // Drawn after every other widget, as the sample's own pass did.
    reticleWidget_->SetDepth(1000000);
  }
  reticleWidget_->SetMainTexture(reticle);
  reticleWidget_->SetDimensions(reticle->width(), reticle->height());
  const Engine::Vector2Int screen = Engine::UIRoot::screenSize();
  const Engine::RenderCamera gui = Engine::UISystem::GuiCamera(screen);
  reticleWidget_->transform()->SetPosition(gui.ScreenToWorldPoint({screen.x * 0.5f, screen.y * 0.5f, 0}));
  reticleWidget_->gameObject()->SetActive(true);
}

void ShooterGameCamera::HideReticle() {
  if (reticleWidget_) reticleWidget_->gameObject()->SetActive(false);
}

// The reticle is an object of its own, so it has to be hidden here and destroyed in `OnDestroy`
// rather than left to this component's object.
void ShooterGameCamera::OnDisable() { HideReticle(); }

void ShooterGameCamera::OnDestroy() {
  if (reticleWidget_) Engine::Object::Destroy(reticleWidget_->gameObject());
}
