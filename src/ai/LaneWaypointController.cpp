#include "ai/LaneWaypointController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

void LaneWaypointController::Reflect(Engine::Reflector& r) {
  r.Field("blueWaypoints", blueWaypoints);
  r.Field("redWaypoints", redWaypoints);
}

Engine::GameObject* LaneWaypointController::Waypoint(bool blue, int index) const {
  const auto& list = blue ? blueWaypoints : redWaypoints;
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

LaneWaypointController* LaneWaypointController::OfLane(int lane) {
  Engine::GameObject* object = Engine::GameObject::Find(lane == 1 ? "LaneA" : "LaneB");
  return object ? object->GetComponent<LaneWaypointController>() : nullptr;
}
