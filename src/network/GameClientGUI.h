#pragma once

#include "platform/engine/Behaviour.h"

// The game client's debug panel of the original mode: only its width is left.
class GameClientGUI : public Engine::Behaviour {
 public:
  static constexpr float HUD_WIDTH = 350;
};
