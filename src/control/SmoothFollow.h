#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

// The match camera: behind and above `target`, looking at it. Its yaw and height ease toward the
// target's; the distance along the eased yaw is kept exactly, so the hero never drifts off centre.
class SmoothFollow : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void LateUpdate() override;

  Engine::Ref<Engine::Transform> target;
  float distance = 6.86f;  // horizontal, behind the target
  float height = 6.52f;    // above the target
  float heightDamping = 2;
  // 0 keeps the camera's own yaw: a hero turning on the spot does not swing the view round.
  float rotationDamping = 0;

 private:
  Engine::Ref<Engine::Transform> followed_;
};
