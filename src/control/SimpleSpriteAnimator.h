#pragma once

#include "platform/engine/Behaviour.h"

// The least of a flip-book effect: "Activate" shows its renderer, "Deactivate" and "Stop" hide it.
class SimpleSpriteAnimator : public Engine::Behaviour {
 public:
  virtual void Activate();
  virtual void Deactivate();
  virtual void Stop() { Deactivate(); }

 private:
  void ShowRenderer(bool shown);
};
