/*
 * Steers units along a lane for as long as they stand in the waypoint's trigger. Start copies the
 * side lists that the parent lane builds in its Awake. OnTriggerStay then sorts what it touches: a
 * player only has its lane and index recorded, while a minion passes to SendOn, which moves the
 * object its graph calls "target".
 */
#include "network/NetLaneWaypoint.h"

#include "network/NetAttributesController.h"
#include "network/NetLaneWaypointController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"

// Only the lane number is reflected; the indices come from the lane's Awake, and the lists, bases
// and layers from Start.
void NetLaneWaypoint::Reflect(Engine::Reflector& r) { r.Field("laneNumber", laneNumber); }

void NetLaneWaypoint::Start() {
  nexusRed = Engine::GameObject::Find("NetNexusRed");
  nexusBlue = Engine::GameObject::Find("NetNexusBlue");
  redLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  Engine::Transform* parent = transform()->parent();
  if (const auto* lane = parent ? parent->gameObject()->GetComponent<NetLaneWaypointController>() : nullptr) {
    blueWaypoints = lane->blueWaypoints;
    redWaypoints = lane->redWaypoints;
  }
}

void NetLaneWaypoint::OnTriggerStay(Engine::Collider* other) {
  if (!enabled() || !other) return;
  NetAttributesController* unit = other->gameObject()->GetComponent<NetAttributesController>();
  if (!unit || unit->isInvisible || !unit->graph()) return;
  if (unit->isPlayer) {
    if (unit->myLayer == redLayer) unit->laneWayPoint = indexRed;
    else if (unit->myLayer == blueLayer) unit->laneWayPoint = indexBlue;
    unit->LaneNumber = laneNumber;
    return;
  }
  if (unit->LaneNumber != laneNumber || !unit->gameObject()->CompareTag(NetAttributesController::TAG_MINION)) return;
  const Engine::GameObject* opponent = unit->graph()->GetObject("Opponent");
  if (opponent && opponent->CompareTag("Tower")) return;
  SendOn(*unit);
}

void NetLaneWaypoint::SendOn(NetAttributesController& minion) const {
  const int layer = minion.gameObject()->layer();
  const bool blue = layer == blueLayer;
  if (!blue && layer != redLayer) return;
  const int index = blue ? indexBlue : indexRed;
  const auto& waypoints = blue ? blueWaypoints : redWaypoints;
  minion.laneWayPoint = index;
  // With five waypoints, "waypoint1" has indexBlue 3, so a blue minion heads for blueWaypoints[4],
  // which is "waypoint0". There 4 + 1 is no longer below 5, and the red base comes next.
  const Engine::GameObject* next = index + 1 < static_cast<int>(waypoints.size())
                                       ? waypoints[static_cast<size_t>(index + 1)].get()
                                       : (blue ? nexusRed : nexusBlue).get();
  Engine::GameObject* marker = minion.graph()->GetObject("target");
  if (marker && next) marker->transform()->SetPosition(next->transform()->position());
}
