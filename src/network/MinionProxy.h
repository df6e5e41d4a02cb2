#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

// The side of a networked minion's copy on another device (1 red), with no behaviour of its own.
class MinionProxy : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  uint8_t minionSide = 0;
};
