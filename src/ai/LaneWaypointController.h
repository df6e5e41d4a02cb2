#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// One lane ("LaneA" or "LaneB"): its waypoints in the walking order of each side; the first entry
// is where a unit of that side enters the lane.
class LaneWaypointController : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;

  // Waypoint `index` in the walking order of a side; null past either end.
  Engine::GameObject* Waypoint(bool blue, int index) const;

  // The controller of lane 1 ("LaneA") or of any other lane number ("LaneB"); null when absent.
  static LaneWaypointController* OfLane(int lane);

  std::vector<Engine::Ref<Engine::GameObject>> blueWaypoints;
  std::vector<Engine::Ref<Engine::GameObject>> redWaypoints;
};
