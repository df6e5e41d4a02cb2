/*
 * Brings waiting minions back into play in a cycle spread over many frames, so that neither walk
 * over the unit list handles more than one entry per frame. Start collects lane starts, units and
 * spawn points; OnStartMatch schedules CreateMinionsMP, which lists the units again and opens
 * Update. Update then counts time until TimerToSpawn walks totalMinions for ready units, and a
 * full count on both sides sets canSpawn. ReleaseStep walks the same list and passes units through
 * PopulaMinion to Spawn. DelaySpawn stands outside this cycle and moves waiting units directly.
 */
#include "network/NetSpawnMinion.h"

#include <functional>

#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "network/NetLaneWaypointController.h"
#include "network/NetSceneInitializer.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/RenderComponent.h"

namespace {

constexpr const char* kLogContext = "NetSpawnMinion";
constexpr const char* kWaitingRespawn = "Waiting Respawn";

bool WaitsToRespawn(const NetAttributesController& minion) { return minion.activeStateName() == kWaitingRespawn; }

}  // namespace

void NetSpawnMinion::Reflect(Engine::Reflector& r) {
  r.Field("maxMinions", maxMinions);
  r.Field("secondsBeforeInitialMinionInstantiate", secondsBeforeInitialMinionInstantiate);
  r.Field("enableRespawn", enableRespawn);
}

void NetSpawnMinion::Awake() {
  blueSideLayer = Engine::LayerMask::NameToLayer("BlueSide");
  redSideLayer = Engine::LayerMask::NameToLayer("RedSide");
  // Half a side's wave goes to each lane, so the default 10 gives 5 slots per list; a negative
  // setting gives 0 instead of wrapping to a huge size.
  const size_t slots = static_cast<size_t>(std::max(maxMinions / 2, 0));
  laneA_Blue.assign(slots, nullptr);
  laneB_Blue.assign(slots, nullptr);
  laneA_Red.assign(slots, nullptr);
  laneB_Red.assign(slots, nullptr);
}

void NetSpawnMinion::Start() {
  Engine::Transform* a = transform()->Find(LANE_A);
  Engine::Transform* b = transform()->Find(LANE_B);
  laneA = a ? a->gameObject() : nullptr;
  laneB = b ? b->gameObject() : nullptr;
  spawnPointBlueLaneA = LaneStart(laneA.get(), true);
  spawnPointBlueLaneB = LaneStart(laneB.get(), true);
  spawnPointRedLaneA = LaneStart(laneA.get(), false);
  spawnPointRedLaneB = LaneStart(laneB.get(), false);
  PopulaTotalMinions();
  PopulaSpawnPoints();
}

// Falls back to the origin in two cases: with a warning when the lane or its controller is absent,
// and silently when the side's waypoint list is empty or its first entry is null.
Engine::Vector3 NetSpawnMinion::LaneStart(const Engine::GameObject* lane, bool blue) const {
  const auto* controller = lane ? lane->GetComponent<NetLaneWaypointController>() : nullptr;
  if (!controller) {
    Engine::Debug::LogWarning(std::string("no networked lane under ") + (lane ? lane->name() : "the spawn controller") +
                                  ": its lane start is the origin",
                              kLogContext);
    return {};
  }
  const auto& waypoints = blue ? controller->blueWaypoints : controller->redWaypoints;
  return !waypoints.empty() && waypoints.front() ? waypoints.front()->transform()->position() : Engine::Vector3{};
}

void NetSpawnMinion::PopulaTotalMinions() {
  // The list is rebuilt from scratch, so calling this again adds no duplicates. Tagged objects
  // without the unit component are left out.
  totalMinions.clear();
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag(NetAttributesController::TAG_MINION)) {
    if (auto* unit = object->GetComponent<NetAttributesController>()) totalMinions.emplace_back(unit);
  }
}

// Slot i - 1 takes the i-th transform after the container in its depth-first listing; a container
// with fewer points leaves its last slots empty, and nothing is placed from an empty slot.
std::vector<Engine::Ref<Engine::Transform>> NetSpawnMinion::SpawnPoints(const char* group, size_t slots) const {
  std::vector<Engine::Ref<Engine::Transform>> points(slots, nullptr);
  Engine::Transform* root = transform()->Find(group);
  if (!root) {
    Engine::Debug::LogWarning(std::string("no spawn points \"") + group + "\": its minions are not placed", kLogContext);
    // The result keeps its full length with null entries, so the caller's slot count survives a
    // missing container.
    return points;
  }
  std::vector<Engine::Transform*> listed;
  // The lambda calls itself by name to go down the tree, which is why it is held in a
  // std::function and captures by reference.
  const std::function<void(Engine::Transform*)> list = [&](Engine::Transform* node) {
    listed.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) list(node->GetChild(i));
  };
  list(root);
  for (size_t i = 1; i <= slots; ++i) {
    if (i < listed.size()) points[i - 1] = listed[i];
  }
  // The container itself is in the listing at index 0, so 5 slots need 6 entries; 5 or fewer means
  // at least one slot stays empty.
  if (listed.size() <= slots) {
    Engine::Debug::LogWarning(std::string("\"") + group + "\" holds fewer spawn points than its " +
                                  std::to_string(slots) + " slots",
                              kLogContext);
  }
  return points;
}

void NetSpawnMinion::PopulaSpawnPoints() {
  // Each list's current size serves as its slot count, so Awake must have sized the lists before
  // this runs.
  laneA_Blue = SpawnPoints("SpawnPoints/LaneBlueA", laneA_Blue.size());
  laneB_Blue = SpawnPoints("SpawnPoints/LaneBlueB", laneB_Blue.size());
  laneA_Red = SpawnPoints("SpawnPoints/LaneRedA", laneA_Red.size());
  laneB_Red = SpawnPoints("SpawnPoints/LaneRedB", laneB_Red.size());
}

void NetSpawnMinion::OnStartMatch() {
  // The method is scheduled by its name, so renaming CreateMinionsMP means changing this string
  // too. Until it has run, Update returns at its first check.
  Invoke("CreateMinionsMP", static_cast<float>(secondsBeforeInitialMinionInstantiate));
  NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  if (NetAIStats* stats = scene ? scene->aiStats.get() : nullptr) stats->StartXpOrbOvertime();
  else Engine::Debug::LogWarning("no statistics of the match: no experience and orb ticks", kLogContext);
  isStarted = true;
}

void NetSpawnMinion::CreateMinionsMP() {
  // Lists the units again at the end of the delay, so those that appeared after Start take part.
  // The cycle itself does not refresh the list later.
  PopulaTotalMinions();
  initialInstantiationsDone = true;
}

void NetSpawnMinion::EnableSpawn(bool bEnable) {
  // Enabling also requests a scan at once, without waiting for the counted time; disabling halts
  // the cycle but keeps its counters where they are.
  enableRespawn = bEnable;
  canTimerSpawn = bEnable;
}

// The work runs on every second frame, so the counted 7.5 s take about 15 s of real time.
void NetSpawnMinion::Update() {
  if (!enableRespawn || !initialInstantiationsDone) return;
  const bool working = !doTriggerStay;
  doTriggerStay = !doTriggerStay;
  if (!working) return;
  // The release step comes before the scan, so a wave approved in this frame places its first
  // minion on the next working frame.
  if (canSpawn) ReleaseStep();
  timerToSpawn += Engine::Time::deltaTime();
  // The timer keeps running during the scan and returns to 0 only in ResetCounters, so the scan
  // request holds until the scan ends.
  if (timerToSpawn > kCountedSecondsToScan) canTimerSpawn = true;
  if (canTimerSpawn) TimerToSpawn();
}

// One minion of the released wave per working frame.
void NetSpawnMinion::ReleaseStep() {
  const int count = static_cast<int>(totalMinions.size());
  if (cont < count) {
    const int placed = PopulaMinion(totalMinions[static_cast<size_t>(cont)].get());
    // With the default 10, a wave is complete at 20 placed on both sides; cont then jumps to 100,
    // which ends the walk early for a list of up to 100 units.
    cont = placed < 2 * maxMinions ? cont + 1 : 100;
  }
  if (cont >= count) {
    canSpawn = false;
    cont = 0;
  }
}

// Clears the scan's counts and the placed counts together. TimerToSpawn calls it before it sets
// canSpawn, so a release starts with both sides at 0 placed.
void NetSpawnMinion::ResetCounters() {
  totalRedReady = totalBlueReady = 0;
  timerToSpawn = 0;
  contMinions = 0;
  redMinionsReady = blueMinionsReady = 0;
}

// One minion of the scan per working frame; a wave is released only when both sides had a full
// wave ready before the end of the list.
void NetSpawnMinion::TimerToSpawn() {
  const int count = static_cast<int>(totalMinions.size());
  if (contMinions < count) {
    if (redMinionsReady < maxMinions || blueMinionsReady < maxMinions) {
      const NetAttributesController* minion = totalMinions[static_cast<size_t>(contMinions)].get();
      // A null entry or a unit that is not ready still uses up its working frame, since the index
      // moves on either way.
      if (minion && minion->readyToSpawn) {
        if (minion->minionSide == kRedSide) {
          // Each side's count stops at maxMinions, so a surplus on one side cannot stand in for
          // minions the other side lacks.
          if (redMinionsReady < maxMinions) ++redMinionsReady;
        } else if (blueMinionsReady < maxMinions) {
          ++blueMinionsReady;
        }
      }
    }
    ++contMinions;
  }
  // The end of the list is tested before the full wave, so this branch wins when both hold; the
  // counts are dropped and the next scan waits for the timer again.
  if (contMinions >= count) {
    canTimerSpawn = false;
    ResetCounters();
    return;
  }
  if (redMinionsReady >= maxMinions && blueMinionsReady >= maxMinions) {
    ResetCounters();
    canSpawn = true;
    canTimerSpawn = false;
  }
}

int NetSpawnMinion::PopulaMinion(NetAttributesController* minion) {
  totalSpawns = maxMinions / 2;
  if (minion) {
    const bool blue = minion->minionSide != kRedSide;
    // A reference to the side's counter, so the increment below updates the member that the sum at
    // the end reads.
    int& ready = blue ? totalBlueReady : totalRedReady;
    // Stricter than the scan: besides the ready flag, the unit's graph must be in the waiting
    // state, so a unit counted by the scan can still be passed over here.
    if (ready < maxMinions && minion->readyToSpawn && WaitsToRespawn(*minion)) {
      const int slot = ready;
      // The first half of a side's wave fills lane 1 and the rest lane 2, counted from 0 again:
      // with 10 per side, slot 7 becomes lane 2, slot 2.
      if (slot < maxMinions / 2) Spawn(*minion, blue, 1, slot);
      else Spawn(*minion, blue, 2, slot - totalSpawns);
      ++ready;
    }
  }
  return totalRedReady + totalBlueReady;
}

Engine::Vector3 NetSpawnMinion::LaneStartOf(bool blue, int lane) const {
  if (lane == 1) return blue ? spawnPointBlueLaneA : spawnPointRedLaneA;
  return blue ? spawnPointBlueLaneB : spawnPointRedLaneB;
}

Engine::Transform* NetSpawnMinion::PointOf(bool blue, int lane, int slot) const {
  const auto& points = lane == 1 ? (blue ? laneA_Blue : laneA_Red) : (blue ? laneB_Blue : laneB_Red);
  // An odd maxMinions can lead past the end: 7 gives 3 slots per lane, while lane 2 is asked for
  // slots 0 to 3. Such a slot yields null and Spawn goes on without a point.
  if (slot < 0 || slot >= static_cast<int>(points.size())) return nullptr;
  return points[static_cast<size_t>(slot)].get();
}

// The minion is readied but not moved: placing it is the server instantiation's part.
void NetSpawnMinion::Spawn(NetAttributesController& minion, bool blueSide, int lane, int totalReady) {
  if (auto* body = minion.GetComponent<Engine::Rigidbody>()) body->isKinematic = false;
  minion.LaneNumber = lane;
  minion.hpCurrent = minion.hpMax;
  minion.RefreshHpMax();
  minion.DebuffAll();
  minion.laneWayPoint = 0;
  const int layer = blueSide ? blueSideLayer : redSideLayer;
  // The layer carries the side from here on: DelaySpawn reads it back, together with LaneNumber,
  // to choose the lane start.
  minion.gameObject()->SetLayer(layer);
  if (Engine::Transform* point = PointOf(blueSide, lane, totalReady)) SpawnMP(minion.gameObject(), point->position(), layer, lane);
  if (Engine::GameObject* marker = minion.target.get()) marker->transform()->SetPosition(LaneStartOf(blueSide, lane));
  // Clearing the flag keeps this minion out of later scans and releases until it is set again.
  minion.readyToSpawn = false;
  if (minion.shadow) minion.shadow->SetEnabled(true);
}

void NetSpawnMinion::SpawnMP(Engine::GameObject* minionMP, Engine::Vector3 pos, int side, int lane) {
  Engine::Debug::LogError("SpawnMinionMP", kLogContext);
}

void NetSpawnMinion::DelaySpawn() {
  // Searches the scene by tag instead of using totalMinions, so it does not depend on the cycle
  // having started and leaves the wave counters alone.
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag(NetAttributesController::TAG_MINION)) {
    NetAttributesController* minion = object->GetComponent<NetAttributesController>();
    if (!minion || !WaitsToRespawn(*minion)) continue;
    const bool blue = object->layer() == blueSideLayer;
    // A minion on neither side's layer has no lane to return to and is skipped.
    if (!blue && object->layer() != redSideLayer) continue;
    const int lane = minion->LaneNumber == 1 ? 1 : 2;
    if (Engine::GameObject* marker = minion->target.get()) marker->transform()->SetPosition(LaneStartOf(blue, lane));
    // All waiting minions of a side and lane go to the same first point; without that point a
    // minion keeps its position but still gets the event.
    if (Engine::Transform* first = PointOf(blue, lane, 0)) object->transform()->SetPosition(first->position());
    if (Engine::BehaviourGraph* graph = minion->graph()) graph->SendEvent("Spawn");
  }
}
