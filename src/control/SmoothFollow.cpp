#include "control/SmoothFollow.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SmoothFollow::Reflect(Engine::Reflector& r) {
  r.Field("target", target);
  r.Field("distance", distance);
  r.Field("height", height);
  r.Field("damping", damping);
}

void SmoothFollow::LateUpdate() {
  if (!target) return;
  const Engine::Vector3 focus = target->position();
  const Engine::Vector3 wanted = focus + Engine::Vector3{0, height, -distance};
  // A new target is taken at once: the camera cuts to it rather than sweeping across the map.
  const bool cut = followed_.get() != target.get();
  followed_ = target;
  const float step = cut ? 1.0f : std::clamp(damping * Engine::Time::deltaTime(), 0.0f, 1.0f);
  transform()->SetPosition(Engine::Vector3::Lerp(transform()->position(), wanted, step));
  transform()->LookAt(focus);
}
