/*
 * Places a camera behind a target once per frame, after the updates. The camera's own transform
 * holds the easing state: yaw and height are read back from it, moved toward the target's and
 * written again. Only the last followed target is remembered, to tell a change of target from
 * steady following.
 */
#include "control/SmoothFollow.h"

#include "platform/base/Mathf.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SmoothFollow::Reflect(Engine::Reflector& r) {
  r.Field("target", target);
  r.Field("distance", distance);
  r.Field("height", height);
  r.Field("heightDamping", heightDamping);
  r.Field("rotationDamping", rotationDamping);
}

void SmoothFollow::LateUpdate() {
  if (!target) return;
  Engine::Transform* self = transform();
  const Engine::Vector3 focus = target->position();
  const float wantedYaw = target->eulerAngles().y;
  const float wantedHeight = focus.y + height;
  float yaw = self->eulerAngles().y;
  float currentHeight = self->position().y;
  // A new target is taken at once: the camera cuts to it rather than sweeping across the map.
  if (followed_.get() != target.get()) {
    followed_ = target;
    currentHeight = wantedHeight;
  } else {
    const float step = Engine::Time::fixedDeltaTime();
    yaw = Engine::Mathf::LerpAngle(yaw, wantedYaw, rotationDamping * step);
    currentHeight = Engine::Mathf::Lerp(currentHeight, wantedHeight, Engine::Mathf::Clamp01(heightDamping * step));
  }
  // Flat offset along the eased yaw: with `distance` 6.86 the camera stands 6.86 units behind the
  // focus. Replacing y afterwards leaves that horizontal distance untouched.
  const Engine::Vector3 back = Engine::Quaternion::Euler(0, yaw, 0) * Engine::Vector3::forward() * distance;
  Engine::Vector3 position = focus - back;
  position.y = currentHeight;
  self->SetPosition(position);
  // Needs the final position, so it comes last.
  self->LookAt(focus);
}
