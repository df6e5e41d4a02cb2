#pragma once

#include "platform/engine/Subsystem.h"

namespace Engine {

// Plugs the physics world into the engine loop: the layer collision matrix from
// content/physics.json at start-up, contacts before each FixedUpdate, body moves after it.
class PhysicsSubsystem final : public Subsystem {
 public:
  const char* name() const override { return "Physics"; }
  void OnStartup() override;
  void OnFixedStep() override;
  void OnAfterFixedStep() override;
  void OnShutdown() override;
};

}  // namespace Engine
