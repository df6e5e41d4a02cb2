#pragma once

#include <cstdint>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

// The map pings of a networked match, as the networked input calls them. A ping goes to the
// other players through the absent transport, so it shows nothing here.
class PingManager : public Engine::Behaviour {
 public:
  void ShowPing(Engine::Vector3 position, int playerIndex);

  int16_t lastPlayerIndex = 0;
};
