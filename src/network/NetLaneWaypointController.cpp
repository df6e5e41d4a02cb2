#include "network/NetLaneWaypointController.h"

#include "platform/engine/Reflector.h"

void NetLaneWaypointController::Reflect(Engine::Reflector& r) {
  r.Field("blueWaypoints", blueWaypoints);
  r.Field("redWaypoints", redWaypoints);
}
