#pragma once

#include "platform/engine/Behaviour.h"

// A mark on the ground that fades by a value tween's steps: its materials' colour becomes
// (0.5, 0.5, 0.5, alpha).
class PhoenixScorchMark : public Engine::Behaviour {
 public:
  void UpdateAlpha(float alpha);
};
