#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIDelegate.h"

namespace Engine {

// Springs a panel (a scroll view's object) to a local position on real time, moving its clip
// offset back so the region stays where it is; switches itself off when it arrives.
class SpringPanel : public Behaviour {
 public:
  // Starts (or retargets) the spring on the object.
  static SpringPanel* Begin(GameObject* object, Vector3 position, float strength);

  void Reflect(Reflector& reflector) override;
  void Update() override;
  // One step of `seconds`; the frame's step uses the unscaled frame time.
  void Step(float seconds);

  Vector3 target;
  float strength = 10;
  UIDelegate<> onFinished;
};

}  // namespace Engine
