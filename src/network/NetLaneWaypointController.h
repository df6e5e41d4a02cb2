#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// A lane of the networked match: its waypoints in walking order for each side.
class NetLaneWaypointController : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  std::vector<Engine::Ref<Engine::GameObject>> blueWaypoints, redWaypoints;
};
