#pragma once

#include "control/AjustTransformTarget.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

// Moves its object to `m_target` (local) after the first frame when the screen's height class is
// one `m_resTarget` names, then removes itself.
class AjustTransform : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Start() override;

  Engine::Vector3 m_target;
  AjustTransformTarget m_resTarget;

 private:
  Engine::Routine ApplyAfterFirstFrame();
};
