#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"

namespace Vantiry {

// Moves a 2D camera (or, without one, its own object) after a target, with a dead zone per
// axis, optional easing and an optional area the orthographic view must stay inside.
class SmoothFollow2D : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override { Follow(); }

  Engine::Transform* target() const { return m_target.get(); }
  void SetTarget(Engine::Transform* target) { m_target = target; }
  bool isFollowing() const { return m_following && m_target; }
  void SetFollowing(bool value) { m_following = value && m_target; }
  bool hasBounds() const { return m_cameraLimit.has_value() && m_camera; }
  // The area the view stays inside; its bounds are taken when a camera is set.
  void SetCameraLimit(std::optional<Engine::Bounds> limit);
  float z() const { return m_z; }
  void SetZ(float z) { m_z = z; }

  Engine::Vector2 m_margin{1, 1};
  bool m_smooth = true;
  Engine::Vector2 m_smoothSpeed{4, 4};
  Engine::Ref<Engine::Camera> m_camera;

  // One follow step with the given game frame duration.
  void Follow(float deltaTime);

 private:
  void Follow();
  static float Approach(float current, float target, float margin, float speed, float deltaTime);

  Engine::Ref<Engine::Transform> m_target;
  Engine::Ref<Engine::Transform> m_t;
  std::optional<Engine::Bounds> m_cameraLimit;
  Engine::Bounds m_bounds;
  bool m_following = true;
  float m_z = 0;
};

}  // namespace Vantiry
