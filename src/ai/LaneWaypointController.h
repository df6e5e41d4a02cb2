#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

// One lane ("LaneA" is lane 1, "LaneB" lane 2): its waypoint children "waypoint0".. in the walking
// order of each side. The red side walks from "waypoint0", the blue side from the last one.
class LaneWaypointController : public Engine::Behaviour {
 public:
  void Awake() override;

  // Waypoint `index` in the walking order of a side; null past either end.
  Engine::GameObject* Waypoint(bool blue, int index) const;

  // The controller of lane 1 ("LaneA") or of any other lane number ("LaneB"); null when absent.
  static LaneWaypointController* OfLane(int lane);

  std::vector<Engine::Ref<Engine::GameObject>> blueWaypoints;
  std::vector<Engine::Ref<Engine::GameObject>> redWaypoints;

 private:
  // The waypoint children in index order; a missing index is reported and left out, so no unit is
  // ever sent to an empty entry.
  std::vector<Engine::GameObject*> NumberedChildren() const;
};
