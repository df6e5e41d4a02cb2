#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

// The follow camera: keeps its object at a fixed height and distance behind `target`, looking at it.
class SmoothFollow : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void LateUpdate() override;

  Engine::Ref<Engine::Transform> target;
  float distance = 14;
  float height = 20;
  float damping = 6;  // how fast the camera catches up, per second

 private:
  Engine::Ref<Engine::Transform> followed_;
};
