#pragma once

#include "platform/engine/Behaviour.h"

// Lifts a text once on tall screens (800 pixels and up), by language: to local y 1 in Japanese,
// 0.75 in the others. Then it switches itself off.
class AjustTextPosition : public Engine::Behaviour {
 public:
  void Update() override;
  static float WantedY();
};
