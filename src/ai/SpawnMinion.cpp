/*
 * Sends waves of pooled minions down two lanes for two sides. SetMaxMinions sizes the waves and
 * collects the spawn points; until it is called a wave is empty. Start reads the lanes' first
 * waypoints and gathers the pool, and Update runs the timer that releases a wave through
 * PopulaMinion, which looks up ready minions with FindReady and hands them to Spawn. The link
 * between those two is readyToSpawn: one looks for it, the other clears it.
 */
#include "ai/SpawnMinion.h"

#include <string>

#include "ai/AiHooks.h"
#include "ai/LaneWaypointController.h"
#include "core/DebugU.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "units/AttributesController.h"
#include "units/HealthManager.h"

namespace {

// Multiplies the pace of the wave timer: in the last minute a 30 s delay passes in 20 s.
constexpr float kLastMinuteSpeed = 1.5f;

void DepthFirst(Engine::Transform* node, std::vector<Engine::Transform*>& out) {
  out.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) DepthFirst(node->GetChild(i), out);
}

}  // namespace

void SpawnMinion::Reflect(Engine::Reflector& r) {
  r.Field("m_spawnDelay", m_spawnDelay);
  r.Field("enableSpawn", enableSpawn);
}

void SpawnMinion::Awake() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
}

void SpawnMinion::SetMaxMinions(int value) {
  m_maxMinions = value;
  // Half for each side, rounded down: 20 gives 10 entries in each of the four lists, 7 gives 3.
  totalSpawns = value / 2;
  PopulaSpawnPoints();
}

// Entry j of a side-and-lane list is element (j + 1) mod c of the group and its descendants, the
// group first: with fewer points than spawns the list wraps and the group itself is a point.
std::vector<Engine::Ref<Engine::Transform>> SpawnMinion::SpawnPoints(const char* group) const {
  std::vector<Engine::Ref<Engine::Transform>> points;
  Engine::Transform* root = transform()->Find(group);
  if (!root) return points;
  std::vector<Engine::Transform*> nodes;
  DepthFirst(root, nodes);
  // For a group with two children and four spawns the entries are first child, second child,
  // group, first child. The group is itself in nodes, so the divisor is at least 1.
  for (int j = 0; j < totalSpawns; ++j) points.emplace_back(nodes[static_cast<size_t>(j + 1) % nodes.size()]);
  return points;
}

void SpawnMinion::PopulaSpawnPoints() {
  laneA_Blue = SpawnPoints(SPAWN_POINTS_LANE_BLUE_A);
  laneB_Blue = SpawnPoints(SPAWN_POINTS_LANE_BLUE_B);
  laneA_Red = SpawnPoints(SPAWN_POINTS_LANE_RED_A);
  laneB_Red = SpawnPoints(SPAWN_POINTS_LANE_RED_B);
}

Engine::Vector3 SpawnMinion::FirstWaypoint(const Engine::GameObject* lane, bool blue) const {
  const auto* controller = lane ? lane->GetComponent<LaneWaypointController>() : nullptr;
  const Engine::GameObject* first = controller ? controller->Waypoint(blue, 0) : nullptr;
  // A missing lane, controller or waypoint ends in a default vector instead of an error.
  return first ? first->transform()->position() : Engine::Vector3{};
}

void SpawnMinion::Start() {
  Engine::Transform* a = transform()->Find(LANE_A);
  Engine::Transform* b = transform()->Find(LANE_B);
  laneA = a ? a->gameObject() : nullptr;
  laneB = b ? b->gameObject() : nullptr;
  spawnPointBlueLaneA = FirstWaypoint(laneA.get(), true);
  spawnPointRedLaneA = FirstWaypoint(laneA.get(), false);
  spawnPointBlueLaneB = FirstWaypoint(laneB.get(), true);
  spawnPointRedLaneB = FirstWaypoint(laneB.get(), false);
  TakePool();
  // With the default 30 s delay the timer starts at 25, so the first wave is due 5 s later at
  // normal pace.
  timerToSpawn = m_spawnDelay - kFirstWaveAfter;
}

void SpawnMinion::TakePool() {
  totalMinions.clear();
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag(TAG_MINION)) {
    if (auto* unit = object->GetComponent<AttributesController>()) totalMinions.emplace_back(unit);
  }
}

void SpawnMinion::EnableSpawn(bool bEnable) {
  enableSpawn = canTimerSpawn = bEnable;
  // A full timer makes the next enabled Update flag a wave, and the one after it sends the wave
  // out.
  timerToSpawn = m_spawnDelay;
}

void SpawnMinion::Update() {
  if (!enableSpawn) return;
  // Tested before the timer advances, so a wave leaves one frame after its time is reached.
  if (canSpawn) {
    PopulaMinion(m_maxMinions / 2);
    canSpawn = false;
  }
  timerToSpawn += Engine::Time::deltaTime() * (AiHooks::matchFlow().oneMinuteRemaining() ? kLastMinuteSpeed : 1.0f);
  if (timerToSpawn >= m_spawnDelay) {
    canSpawn = true;
    // Subtracting keeps the overshoot (30.02 becomes 0.02), so waves do not drift later with the
    // frame rate.
    timerToSpawn -= m_spawnDelay;
  }
}

void SpawnMinion::FindReady(AttributesController*& red, AttributesController*& blue) const {
  red = blue = nullptr;
  for (size_t i = 0; i < totalMinions.size() && !(red && blue); ++i) {
    AttributesController* minion = totalMinions[i].get();
    if (!minion || !minion->readyToSpawn) continue;
    // Side 1 is red and any other value counts as blue; the first match in pool order takes the
    // slot.
    AttributesController*& slot = minion->minionSide == 1 ? red : blue;
    if (!slot) slot = minion;
  }
}

void SpawnMinion::PopulaMinion(int eachSideSpawnCount) {
  for (int i = 0; i < eachSideSpawnCount; ++i) {
    // Lanes alternate: with five a side, slots 0, 2 and 4 go to lane 1 and slots 1 and 3 to lane
    // 2.
    const int lane = i % 2 == 0 ? 1 : 2;
    AttributesController *red = nullptr, *blue = nullptr;
    FindReady(red, blue);
    if (Vantiry::DebugU::enabled()) {
      Vantiry::DebugU::Log("spawn:" + std::to_string(eachSideSpawnCount) + " lane:" + std::to_string(lane) +
                           " minions:" + (red && blue ? "True" : "False"));
    }
    // The counters run on across lanes and waves and grow only when a minion goes out. A side with
    // no ready minion just loses this slot.
    if (blue) Spawn(*blue, true, lane, totalBlueReady++);
    if (red) Spawn(*red, false, lane, totalRedReady++);
  }
}

const std::vector<Engine::Ref<Engine::Transform>>& SpawnMinion::Points(bool blue, int lane) const {
  if (lane == 1) return blue ? laneA_Blue : laneA_Red;
  return blue ? laneB_Blue : laneB_Red;
}

void SpawnMinion::Spawn(AttributesController& minion, bool blueSide, int lane, int totalReady) {
  Engine::BehaviourGraph* graph = minion.behavior();
  if (auto* body = minion.GetComponent<Engine::Rigidbody>()) body->isKinematic = false;
  minion.LaneNumber = lane;
  minion.hpCurrent = minion.hpMax;
  minion.RefreshHpMax();
  minion.DebuffAll();
  minion.laneWayPoint = 0;
  if (HealthManager* health = minion.healthManager.get()) health->ShowHealthBar();
  // Towers queue a unit by the side layer it has when it enters their trigger, so the layer is set
  // before the minion is moved to the lane.
  minion.gameObject()->SetLayer(blueSide ? blueSideLayer : redSideLayer);
  const auto& points = Points(blueSide, lane);
  // The count wraps round the list: with 10 points, totalReady 11 takes points[1]. With no usable
  // point the minion stays where it is.
  if (!points.empty() && points[static_cast<size_t>(totalReady) % points.size()]) {
    minion.transform()->SetPosition(points[static_cast<size_t>(totalReady) % points.size()]->position());
  }
  AiHooks::matchFlow().minionSpawned(minion, blueSide, lane);
  // The marker is moved to the lane's first waypoint before the graph gets "Spawn", so the graph
  // does not start on the marker's place from an earlier life.
  if (Engine::GameObject* marker = minion.target.get()) {
    marker->transform()->SetPosition(lane == 1 ? (blueSide ? spawnPointBlueLaneA : spawnPointRedLaneA)
                                               : (blueSide ? spawnPointBlueLaneB : spawnPointRedLaneB));
  }
  if (graph) {
    graph->SetEnabled(true);
    graph->SendEvent("Spawn");
  }
  // Without this the next slot's FindReady would return the same minion again.
  minion.readyToSpawn = false;
}
