#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// A lane of the networked match: its waypoint children "waypoint0".. in walking order for each
// side, ordered as the single-player lane orders them. Red units walk up from "waypoint0", blue
// units down from the last one.
class NetLaneWaypointController : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  std::vector<Engine::Ref<Engine::GameObject>> blueWaypoints, redWaypoints;
};
