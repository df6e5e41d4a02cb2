/*
 * Numbers a lane's waypoints for both sides in Awake, filling one list forwards and the other
 * backwards, so that the waypoints can copy finished lists in their Start.
 */
#include "network/NetLaneWaypointController.h"

#include "ai/LaneWaypointController.h"
#include "network/NetLaneWaypoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

// A scene may list the arrays; they are built again from the children when the lane wakes.
void NetLaneWaypointController::Reflect(Engine::Reflector& r) {
  r.Field("blueWaypoints", blueWaypoints);
  r.Field("redWaypoints", redWaypoints);
}

void NetLaneWaypointController::Awake() {
  const std::vector<Engine::GameObject*> children =
      LaneWaypointController::NumberedChildren(transform(), GetComponentsInChildren<NetLaneWaypoint>().size());
  const int n = static_cast<int>(children.size());
  redWaypoints.assign(children.begin(), children.end());
  blueWaypoints.assign(children.rbegin(), children.rend());
  for (int i = 0; i < n; ++i) {
    auto* waypoint = children[static_cast<size_t>(i)]->GetComponent<NetLaneWaypoint>();
    if (!waypoint) continue;
    waypoint->indexRed = i;
    // With n = 4, the child at i = 1 gets red index 1 and blue index 2, and blueWaypoints[2] is
    // that same child.
    waypoint->indexBlue = n - 1 - i;
  }
}
