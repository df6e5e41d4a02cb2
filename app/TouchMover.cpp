/*
 * Turns the first touch into a point on the ground and moves the object towards it a step per
 * frame. The last point is kept after the touch ends, so the walk goes on until it is reached.
 */
#include "TouchMover.h"

#include <cmath>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"

namespace Brightmarch {

void TouchMover::Update() {
  Engine::Camera* camera = Engine::Camera::main();
  if (camera && Engine::Input::touchCount() > 0) {
    const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
    const Engine::Ray ray = camera->ScreenPointToRay({touch.x, touch.y, 0});
    // A ray almost level with the ground would divide by nearly zero.
    if (std::fabs(ray.direction.y) > 1e-5f) {
      const float distance = (groundHeight - ray.origin.y) / ray.direction.y;
      // From height 10 with direction.y -0.5 the distance is 20; a negative one lies behind the
      // camera and leaves the old target.
      if (distance > 0) {
        target_ = ray.GetPoint(distance);
        hasTarget_ = true;
      }
    }
  }
  if (!hasTarget_) return;
  const Engine::Vector3 position = transform()->position();
  const Engine::Vector3 goal{target_.x, position.y, target_.z};
  const Engine::Vector3 toGoal = goal - position;
  const float step = speed * Engine::Time::deltaTime();
  // The last step lands on the goal, which stops overshoot and avoids normalising a zero vector.
  transform()->SetPosition(toGoal.magnitude() <= step ? goal : position + toGoal.normalized() * step);
}

void TouchMover::OnDestroy() {
  const Engine::Vector3 p = transform()->position();
  char text[96];
  std::snprintf(text, sizeof(text), "ended at (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  Engine::Debug::Log("TouchMover " + gameObject()->name() + " " + text);
}

void TouchMover::Reflect(Engine::Reflector& reflector) {
  reflector.Field("speed", speed);
  reflector.Field("groundHeight", groundHeight);
}

}  // namespace Brightmarch
