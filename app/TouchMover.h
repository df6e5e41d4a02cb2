#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

namespace Brightmarch {

// A check of the whole input path in the render test scenes: while a touch is down, the object walks
// on the ground plane towards the point under it, seen through the main camera. Its final position is
// logged as "TouchMover NAME ended at (x, y, z)" when it goes.
class TouchMover : public Engine::Behaviour {
 public:
  float speed = 8;
  float groundHeight = 0;

  void Update() override;
  void OnDestroy() override;
  void Reflect(Engine::Reflector& reflector) override;

 private:
  bool hasTarget_ = false;
  Engine::Vector3 target_;
};

}  // namespace Brightmarch
