#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

// One lane ("LaneA" is lane 1, "LaneB" lane 2): its waypoint children "waypoint0".. in the walking
// order of each side. The red side walks from "waypoint0", the blue side from the last one.
class LaneWaypointController : public Engine::Behaviour {
 public:
  void Awake() override;

  // Waypoint `index` in the walking order of a side; null past either end.
  Engine::GameObject* Waypoint(bool blue, int index) const;

  // The controller of lane 1 ("LaneA") or of any other lane number ("LaneB"); null when absent.
  static LaneWaypointController* OfLane(int lane);
  // The lane's direct children "waypoint0" to "waypoint" + (count - 1), in index order; a missing
  // index is reported and left out, so no unit is ever sent to an empty entry. The networked lane
  // orders its waypoints by the same rule.
  static std::vector<Engine::GameObject*> NumberedChildren(const Engine::Transform* lane, size_t count);

  std::vector<Engine::Ref<Engine::GameObject>> blueWaypoints;
  std::vector<Engine::Ref<Engine::GameObject>> redWaypoints;
};
