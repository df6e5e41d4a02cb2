#pragma once

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

// Holds the local position at `m_position` after all movement.
class ForcePos : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void LateUpdate() override;

  Engine::Vector3 m_position;
};

// Puts a frame at local (0, 0, -5) at start, in front of what it frames.
class FrameCorrection : public Engine::Behaviour {
 public:
  void Start() override;
};
