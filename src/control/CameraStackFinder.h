#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

// Stacks the camera of the object `cameraObjectName` (the screen fade's by default) over this
// object's camera, in whichever order the two come into being: tried at creation, then every
// physics step until it is done.
class CameraStackFinder : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override { TryStack(); }
  void FixedUpdate() override;

  std::string cameraObjectName = "FadeEffectCamera";
  bool done() const { return done_; }

 private:
  void TryStack();
  bool done_ = false;
};
