/*
 * Steers units inside a trigger volume by moving their target markers. OnTriggerStay sorts out who
 * is standing there: players only have their progress recorded, minions are handed on, and heroes
 * go through SteerHero to Flee or FindMinions according to their graph state. The volume's place
 * in each side's order, indexRed and indexBlue, is written by LaneWaypointController::Awake, and
 * the ordered lists are read from that controller on the parent object.
 */
#include "ai/LaneWaypoint.h"

#include "ai/AiHooks.h"
#include "ai/Brain.h"
#include "ai/LaneWaypointController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Collider.h"
#include "units/AttributesController.h"

namespace {

constexpr float kFindMinionsAbovePercent = 60;

}  // namespace

const std::vector<Engine::Ref<Engine::GameObject>> LaneWaypoint::kNoWaypoints;

void LaneWaypoint::Reflect(Engine::Reflector& r) {
  r.Field("laneNumber", laneNumber);
  r.Field("isTower", isTower);
}

void LaneWaypoint::Start() {
  nexusRed = Engine::GameObject::Find("NexusRed");
  nexusBlue = Engine::GameObject::Find("NexusBlue");
  redLayer = Engine::LayerMask::NameToLayer("RedSide");
  blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  altarBlue = Engine::GameObject::Find("AltarRegenerationBlue");
  altarRed = Engine::GameObject::Find("AltarRegenerationRed");
  Engine::Transform* parent = transform()->parent();
  controller_ = parent ? parent->gameObject()->GetComponent<LaneWaypointController>() : nullptr;
}

// Callers keep a reference or pointer to the result, so a waypoint without a controller answers
// with a static empty list, not a temporary.
const std::vector<Engine::Ref<Engine::GameObject>>& LaneWaypoint::Waypoints(bool blue) const {
  const LaneWaypointController* lane = controller_.get();
  if (!lane) return kNoWaypoints;
  return blue ? lane->blueWaypoints : lane->redWaypoints;
}

Engine::GameObject* LaneWaypoint::At(const std::vector<Engine::Ref<Engine::GameObject>>& waypoints, int index) {
  // Tested while still signed: -1 cast to size_t would become a huge index.
  if (index < 0 || index >= static_cast<int>(waypoints.size())) return nullptr;
  return waypoints[static_cast<size_t>(index)].get();
}

// Only the marker in unit.target moves. A null place, such as an index past the end of the list,
// leaves the old destination standing.
void LaneWaypoint::SendTo(AttributesController& unit, Engine::GameObject* place) {
  Engine::GameObject* marker = unit.target.get();
  if (!marker || !place) return;
  marker->transform()->SetPosition(place->transform()->position());
}

void LaneWaypoint::OnTriggerStay(Engine::Collider* other) {
  if (!enabled() || !other) return;
  Engine::GameObject* object = other->gameObject();
  AttributesController* unit = AttributesController::Of(object);
  if (!unit || unit->isInvisible || unit->ignoreWaypoints) return;
  Engine::BehaviourGraph* graph = unit->behavior();
  if (!graph) return;
  // Players are taken before the lane test, since stepping into another lane is what changes their
  // LaneNumber.
  if (unit->isPlayer) return RecordPlayer(*unit);
  if (unit->LaneNumber != laneNumber) return;
  if (object->CompareTag(TAG_MINION)) return HandOnMinion(*unit, *graph);
  // Heroes that are chasing, attacking or dead keep their marker, lane and recorded index as they
  // were.
  if (!object->CompareTag(TAG_HERO) || graph->IsInState(CHASE) || graph->IsInState(ATTACK) ||
      graph->IsInState(DEAD)) {
    return;
  }
  SteerHero(*unit, *graph, object->GetComponent<Brain>());
}

void LaneWaypoint::RecordPlayer(AttributesController& unit) const {
  if (unit.myLayer == redLayer) unit.laneWayPoint = indexRed;
  if (unit.myLayer == blueLayer) unit.laneWayPoint = indexBlue;
  unit.LaneNumber = laneNumber;
}

void LaneWaypoint::HandOnMinion(AttributesController& unit, Engine::BehaviourGraph& graph) const {
  const Engine::GameObject* opponent = graph.GetObject("Opponent");
  // A minion whose opponent is a tower keeps its marker, so the lane does not pull it out of that
  // fight.
  if (opponent && opponent->CompareTag("Tower")) return;
  const int layer = unit.gameObject()->layer();
  if (layer != blueLayer && layer != redLayer) return;
  const bool blue = layer == blueLayer;
  const int index = blue ? indexBlue : indexRed;
  unit.laneWayPoint = index;
  Engine::GameObject* next = At(Waypoints(blue), index + 1);
  // Past the last waypoint comes the opposing base: with 5 waypoints, a blue minion at index 4
  // finds no index 5 and heads for nexusRed.
  SendTo(unit, next ? next : (blue ? nexusRed : nexusBlue).get());
}

void LaneWaypoint::SteerHero(AttributesController& unit, Engine::BehaviourGraph& graph, Brain* brain) const {
  if (brain) brain->SetLane(laneNumber);
  const int layer = unit.gameObject()->layer();
  if (layer != blueLayer && layer != redLayer) return;
  const bool blue = layer == blueLayer;
  // The altar is the hero's own side's, a place to retreat to, unlike the opposing base that
  // minions are sent to.
  const Side side{blue ? indexBlue : indexRed, &Waypoints(blue), (blue ? altarBlue : altarRed).get()};
  unit.laneWayPoint = side.index;
  if (!graph.activeState()) return;
  const int ahead = AiHooks::matchFlow().maxMinionWaypoint(laneNumber, layer);
  if (graph.IsInState(FLEE)) Flee(unit, brain, side, ahead);
  else if (graph.IsInState(FIND_MINIONS)) FindMinions(unit, brain, side, ahead);
}

// At index 3 with ahead at 3 or less, the hero steps back to waypoint 2. With ahead at 5 it turns
// to finding minions if its health is above 60 percent, while at exactly 60 it still retreats. In
// that second case a hero returning to the altar is sent straight there.
void LaneWaypoint::Flee(AttributesController& unit, Brain* brain, const Side& side, int ahead) const {
  const bool returning = brain && brain->returningToAltar;
  if (ahead <= side.index) {
    SendTo(unit, side.index < 1 ? side.altar : At(*side.waypoints, side.index - 1));
    return;
  }
  if (unit.GetPercentualHP() > kFindMinionsAbovePercent && !returning) {
    if (brain) brain->SetFindMinions();
    return;
  }
  SendTo(unit, side.index < 1 || returning ? side.altar : At(*side.waypoints, side.index - 1));
  if (brain) brain->SetFlee();
}

// At index 2, ahead at 3 sends the hero on to waypoint 3, while ahead at 2 sends it back to
// waypoint 1 and into fleeing. At index 0 there is no earlier waypoint, so it idles unless it is
// already returning to the altar.
void LaneWaypoint::FindMinions(AttributesController& unit, Brain* brain, const Side& side, int ahead) const {
  if (ahead > side.index) {
    SendTo(unit, At(*side.waypoints, side.index + 1));
  } else if (side.index != 0) {
    SendTo(unit, At(*side.waypoints, side.index - 1));
    if (brain) brain->SetFlee();
  } else if (brain && !brain->returningToAltar) {
    brain->SetIdle();
  }
}
