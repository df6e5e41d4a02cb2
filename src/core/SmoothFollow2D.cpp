/*
 * Moves a camera, or the component's own object, after a target in 2D. Awake picks the transform
 * to move and remembers its depth; each LateUpdate then works out both axes separately, holds them
 * inside the optional limit and writes the position once.
 */
#include "core/SmoothFollow2D.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

namespace Vantiry {

void SmoothFollow2D::Reflect(Engine::Reflector& reflector) {
  reflector.Field("target", m_target);
  reflector.Field("margin", m_margin);
  reflector.Field("smooth", m_smooth);
  reflector.Field("smoothSpeed", m_smoothSpeed);
  reflector.Field("camera", m_camera);
}

void SmoothFollow2D::Awake() {
  m_t = m_camera ? m_camera->transform() : transform();
  m_z = m_t->position().z;
}

void SmoothFollow2D::Start() {
  if (hasBounds()) m_bounds = *m_cameraLimit;
}

void SmoothFollow2D::SetCameraLimit(std::optional<Engine::Bounds> limit) {
  m_cameraLimit = limit;
  if (hasBounds()) m_bounds = *m_cameraLimit;
}

void SmoothFollow2D::Follow() { Follow(Engine::Time::deltaTime()); }

float SmoothFollow2D::Approach(float current, float target, float margin, float speed, float deltaTime) {
  // Inside the dead zone the axis stays put, so small target movements do not shake the view.
  if (std::fabs(current - target) <= margin) return current;
  // Covers a share of the gap: from 0 to 10 at speed 4 and a 0.1 second step gives 4. The clamp
  // prevents overshoot on long frames.
  return current + (target - current) * Engine::Mathf::Clamp01(speed * deltaTime);
}

void SmoothFollow2D::Follow(float deltaTime) {
  if (!isFollowing() || !m_t) return;
  const Engine::Vector3 here = m_t->position();
  const Engine::Vector3 goal = m_target->position();
  float x = here.x;
  float y = here.y;
  if (m_smooth) {
    x = Approach(x, goal.x, m_margin.x, m_smoothSpeed.x, deltaTime);
    y = Approach(y, goal.y, m_margin.y, m_smoothSpeed.y, deltaTime);
  } else {
    x = goal.x;
    y = goal.y;
  }
  if (hasBounds()) {
    const float halfHeight = m_camera->orthographicSize;
    const Engine::Vector2Int screen = Engine::Camera::screenSize();
    // Half the view's width follows from the screen's shape: half height 5 on a 1920 by 1080
    // screen gives about 8.9.
    const float halfWidth = halfHeight * static_cast<float>(screen.x) / static_cast<float>(screen.y);
    const Engine::Vector3 lo = m_bounds.min();
    const Engine::Vector3 hi = m_bounds.max();
    // Below the lower bound wins, which settles a limit smaller than the view.
    if (x < lo.x + halfWidth) {
      x = lo.x + halfWidth;
    } else if (x > hi.x - halfWidth) {
      x = hi.x - halfWidth;
    }
    if (y < lo.y + halfHeight) {
      y = lo.y + halfHeight;
    } else if (y > hi.y - halfHeight) {
      y = hi.y - halfHeight;
    }
  }
  // Uses the remembered depth, so the target's z never reaches the camera; SetZ() takes effect
  // here.
  m_t->SetPosition({x, y, m_z});
}

}  // namespace Vantiry
