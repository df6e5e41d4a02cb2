#pragma once

#include "platform/engine/Behaviour.h"

// The events screen's match button: the set-up hub's event stage as an event match.
class StartEventMatch : public Engine::Behaviour {
 public:
  void OnClickEventMatch();
};
