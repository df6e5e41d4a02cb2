#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

// Pins its object's world rotation to fixed angles after every frame's updates, so that a parent's
// turns never show on it (markers and labels above turning units).
class keepRotation : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void LateUpdate() override;

  Engine::Vector3 rotation{0, -45, 0};

 private:
  Engine::Ref<Engine::Transform> node_;
};
