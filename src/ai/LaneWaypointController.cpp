/*
 * Builds both walking orders of a lane from one list of numbered children. Awake fills the red
 * list forwards and the blue list backwards, then writes each waypoint's two positions into its
 * LaneWaypoint, which uses them to find its neighbours. The indices and the lists must come from
 * the same children, or units would be sent to the wrong place.
 */
#include "ai/LaneWaypointController.h"

#include <string>

#include "ai/LaneWaypoint.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

constexpr const char* kLogContext = "LaneWaypointController";

Engine::GameObject* DirectChild(const Engine::Transform* parent, const std::string& name) {
  for (int i = 0; i < parent->childCount(); ++i) {
    Engine::Transform* child = parent->GetChild(i);
    if (child->name() == name) return child->gameObject();
  }
  return nullptr;
}

}  // namespace

// A gap closes up: with count 4 and "waypoint2" missing, the result holds waypoints 0, 1 and 3,
// and "waypoint3" ends up at position 2.
std::vector<Engine::GameObject*> LaneWaypointController::NumberedChildren(const Engine::Transform* lane, size_t count) {
  std::vector<Engine::GameObject*> children;
  for (size_t i = 0; i < count; ++i) {
    const std::string name = "waypoint" + std::to_string(i);
    if (Engine::GameObject* child = DirectChild(lane, name)) {
      children.push_back(child);
    } else {
      Engine::Debug::LogError("lane " + lane->name() + " has no child " + name + ": left out", kLogContext);
    }
  }
  return children;
}

void LaneWaypointController::Awake() {
  const std::vector<Engine::GameObject*> children =
      NumberedChildren(transform(), GetComponentsInChildren<LaneWaypoint>().size());
  const int n = static_cast<int>(children.size());
  redWaypoints.assign(children.begin(), children.end());
  blueWaypoints.assign(children.rbegin(), children.rend());
  for (int i = 0; i < n; ++i) {
    auto* waypoint = children[static_cast<size_t>(i)]->GetComponent<LaneWaypoint>();
    if (!waypoint) continue;
    waypoint->indexRed = i;
    // The two positions mirror each other: of 5 waypoints, red index 1 is blue index 3.
    waypoint->indexBlue = n - 1 - i;
  }
}

Engine::GameObject* LaneWaypointController::Waypoint(bool blue, int index) const {
  const auto& list = blue ? blueWaypoints : redWaypoints;
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

LaneWaypointController* LaneWaypointController::OfLane(int lane) {
  // Looked up by name on every call, so callers that ask often should keep the result.
  Engine::GameObject* object = Engine::GameObject::Find(lane == 1 ? "LaneA" : "LaneB");
  return object ? object->GetComponent<LaneWaypointController>() : nullptr;
}
