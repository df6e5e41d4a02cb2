// The networked lanes and structures: the minion waves of the spawn controller, the lanes'
// waypoints, the towers' range lists and fall, the bases' fall and the game server's start.
#include <gtest/gtest.h>

#include <string>

#include "NetFixtures.h"
#include "ScopedNetworkRole.h"
#include "network/GameServer.h"
#include "network/NetAIStats.h"
#include "network/NetAmmunition.h"
#include "network/NetAttributesController.h"
#include "network/NetLaneWaypoint.h"
#include "network/NetLaneWaypointController.h"
#include "network/NetNexus.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSpawnMinion.h"
#include "network/NetTowerBehaviour.h"
#include "network/PostMatchMP.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/SphereCollider.h"

namespace NetTest {
namespace {

// A minion's graph as the spawner reads it: waiting in "Waiting Respawn" until "Spawn".
const char* const kMinionGraph = R"({
  "start": "Waiting Respawn",
  "events": ["Spawn"],
  "variables": [{"name": "isValid", "type": "bool", "value": true}],
  "states": [{"name": "Waiting Respawn", "transitions": [{"event": "Spawn", "to": "Walk"}]}, {"name": "Walk"}]
})";

// The position is set in world space after the parent is assigned, so the coordinates the tests
// pass and compare are world coordinates at any depth of the tree.
Engine::Transform* Child(Engine::Transform* parent, const std::string& name, Engine::Vector3 at = {}) {
  auto* child = Engine::GameObject::Create(name, parent);
  child->transform()->SetPosition(at);
  return child->transform();
}

// The tests call the lane, tower and base components inside a match scene. MakeSpawner builds the
// tree of lanes and spawn points by name, and Minion supplies units that wait in their graph until
// a wave takes them. A spawn therefore shows in a unit's ready flag, layer, lane number, position
// and state.
class NetMatchLanesTest : public NetworkFixture {
 protected:
  // The seed is set in the constructor because that runs before SetUp, so it is in place when the
  // base fixture starts.
  NetMatchLanesTest() { seed_ = kMatchSeed; }
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
  }

  // "SpawnController" with "Lanes/LaneA" and "Lanes/LaneB" of three waypoints each (lane A at
  // x 0, lane B at x 50, from z 0 to z 20) and five spawn points in each of the four groups
  // (blue ones at z -10, red ones at z 30, each group 1 apart along x).
  NetSpawnMinion* MakeSpawner() {
    auto* root = Engine::GameObject::Create("SpawnController");
    // The root stays inactive while the tree is built. The spawner is added last and wakes when
    // the root is switched on, at which point the lanes and points it looks for exist.
    root->SetActive(false);
    Engine::Transform* lanes = Child(root->transform(), "Lanes");
    for (const auto& [name, x] : {std::pair<const char*, float>{"LaneA", 0}, {"LaneB", 50}}) {
      Engine::Transform* lane = Child(lanes, name);
      lane->gameObject()->AddComponent<NetLaneWaypointController>();
      for (int i = 0; i < 3; ++i) {
        // The waypoints of a lane lie at z 0, 10 and 20, so the two ends can be told apart by z
        // alone.
        Child(lane, "waypoint" + std::to_string(i), {x, 0, 10.0f * i})->gameObject()->AddComponent<NetLaneWaypoint>();
      }
    }
    Engine::Transform* points = Child(root->transform(), "SpawnPoints");
    const struct {
      const char* name;
      float x, z;
    } groups[] = {{"LaneBlueA", 0, -10}, {"LaneBlueB", 50, -10}, {"LaneRedA", 0, 30}, {"LaneRedB", 50, 30}};
    for (const auto& group : groups) {
      Engine::Transform* container = Child(points, group.name);
      for (int i = 0; i < 5; ++i) Child(container, "point" + std::to_string(i), {group.x + i, 0, group.z});
    }
    auto* spawner = root->AddComponent<NetSpawnMinion>();
    root->SetActive(true);
    return spawner;
  }

  // A minion of `side` (1 red, anything else blue), ready and waiting for its wave.
  NetAttributesController* Minion(int side, int n) {
    UnitOptions options;
    options.name = "Minion" + std::to_string(side) + "_" + std::to_string(n);
    options.tag = NetAttributesController::TAG_MINION;
    // A waiting minion is on neither side's layer. The wave gives it its layer, which is what the
    // wave test checks.
    options.layer = "Morto";
    NetAttributesController* minion = MakeUnit(options);
    std::string error;
    // The graph that MakeUnit gave the unit is replaced by the small one above, which starts in
    // the waiting state and leaves it only on "Spawn".
    GraphOf(*minion).Load(Engine::GraphLoader::ParseText(kMinionGraph, "minion test graph", error));
    minion->minionSide = side;
    minion->readyToSpawn = true;
    return minion;
  }
};

TEST_F(NetMatchLanesTest, AWaveOfSixPutsThreePerLaneAndSideOnItsOwnSideOnceBothSidesAreReady) {
  NetSpawnMinion* spawner = MakeSpawner();
  std::vector<NetAttributesController*> red, blue;
  for (int i = 0; i < 6; ++i) red.push_back(Minion(1, i));
  for (int i = 0; i < 6; ++i) blue.push_back(Minion(2, i));
  // The scan resets at the end of the list before it tests for a full wave: one more minion, not
  // ready, keeps the twelve ready ones from being the whole list.
  Minion(2, 6)->readyToSpawn = false;
  Frames(1);
  // A wave of 6 counts for each side and is split over two lanes, three minions to a lane, so both
  // sides together make 12 spawns.
  spawner->maxMinions = 6;
  spawner->CreateMinionsMP();
  Engine::LogCapture log;
  // A minion loses its ready flag when it is spawned, so the wait ends once all twelve have left.
  ASSERT_TRUE(FramesUntil([&] {
    for (auto* m : red) if (m->readyToSpawn) return false;
    for (auto* m : blue) if (m->readyToSpawn) return false;
    return true;
  }, 3000));
  EXPECT_EQ(log.Count("SpawnMinionMP"), 12);
  const int redLayer = Engine::LayerMask::NameToLayer("RedSide");
  const int blueLayer = Engine::LayerMask::NameToLayer("BlueSide");
  for (const auto* list : {&red, &blue}) {
    // The lanes are numbered 1 and 2. A minion left without a lane would be counted at index 0 and
    // leave one of the sums below short of three.
    int perLane[3] = {0, 0, 0};
    for (NetAttributesController* m : *list) {
      ++perLane[m->LaneNumber];
      const bool isRed = list == &red;
      EXPECT_EQ(m->gameObject()->layer(), isRed ? redLayer : blueLayer) << m->gameObject()->name();
      // Red walks from "waypoint0" (z 0), blue from the last (z 20).
      EXPECT_EQ(m->target->transform()->position().z, isRed ? 0 : 20) << m->gameObject()->name();
    }
    EXPECT_EQ(perLane[1], 3);
    EXPECT_EQ(perLane[2], 3);
  }
}

TEST_F(NetMatchLanesTest, NoWaveLeavesWhileOneSideHasFewerThanAWaveReady) {
  NetSpawnMinion* spawner = MakeSpawner();
  std::vector<NetAttributesController*> all;
  for (int i = 0; i < 6; ++i) all.push_back(Minion(1, i));
  // Blue has five ready, one short of the six a wave needs. Red has its six but must wait as well,
  // as neither side leaves alone.
  for (int i = 0; i < 5; ++i) all.push_back(Minion(2, i));
  Frames(1);
  spawner->maxMinions = 6;
  spawner->CreateMinionsMP();
  Seconds(40);
  for (NetAttributesController* m : all) EXPECT_TRUE(m->readyToSpawn) << m->gameObject()->name();
}

TEST_F(NetMatchLanesTest, ADelayedSpawnPutsAWaitingMinionOnTheFirstPointOfItsLaneAndSide) {
  NetSpawnMinion* spawner = MakeSpawner();
  NetAttributesController* minion = Minion(2, 0);
  // DelaySpawn picks the place from the layer and the lane number, so both are set by hand. Blue
  // on lane 1 gives the group "LaneBlueA", whose first point is at x 0 and z -10.
  minion->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
  minion->LaneNumber = 1;
  Frames(1);
  spawner->DelaySpawn();
  EXPECT_EQ(minion->transform()->position().x, 0);
  EXPECT_EQ(minion->transform()->position().z, -10);
  // Blue walks the lane from its far end, so the first target is the last waypoint, at z 20.
  EXPECT_EQ(minion->target->transform()->position().z, 20);
  Frames(1);
  // The minion can reach "Walk" only through the "Spawn" event, so the state shows that the event
  // was sent.
  EXPECT_EQ(minion->activeStateName(), "Walk");
}

TEST_F(NetMatchLanesTest, ATowerListsABodyOncePerEntryAndDropsOnePerExit) {
  auto* tower = Engine::GameObject::Create("Tower");
  auto* range = Engine::GameObject::Create("AttackRange", tower->transform());
  range->SetLayer(Engine::LayerMask::NameToLayer("TriggerBlue"));
  range->AddComponent<Engine::SphereCollider>()->radius = 6;
  auto* arrow = Engine::GameObject::Create("Arrow")->AddComponent<NetAmmunition>();
  auto* behaviour = range->AddComponent<NetTowerBehaviour>();
  // The template has to be in the list before AwakeCharacter runs, which replaces this one entry
  // with ten copies of it.
  behaviour->lstAmmunition.emplace_back(arrow);
  behaviour->AwakeCharacter();
  EXPECT_EQ(behaviour->lstAmmunition.size(), 10u);
  for (const auto& copy : behaviour->lstAmmunition) {
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), arrow) << "the template itself is not in the pool";
  }

  UnitOptions options;
  options.layer = "RedSide";
  NetAttributesController* enemy = MakeUnit(options);
  auto* body = enemy->gameObject()->AddComponent<Engine::SphereCollider>();
  ASSERT_NE(body, nullptr);
  behaviour->OnTriggerEnter(body);
  // The same body enters twice and is listed twice. An exit takes off one entry, so the target
  // stays listed until it has left as often as it entered.
  behaviour->OnTriggerEnter(body);
  EXPECT_EQ(behaviour->heroesTargets.size(), 2u);
  behaviour->OnTriggerExit(body);
  EXPECT_EQ(behaviour->heroesTargets.size(), 1u);
}

TEST_F(NetMatchLanesTest, TheBlueBaseEndsTheMatchForRedAndTheRedBaseAfterwardsDoesNothing) {
  // The role is the server's for the length of this test, as the end of the match is decided
  // there.
  ScopedNetworkRole server(NetworkRole::Server);
  NetSceneInitializer* scene = NetSceneInitializer::instance.get();
  auto make = [](const char* name, const char* layer) {
    auto* base = Engine::GameObject::Create(name);
    // The layer and the "Pivots" child are set up before NetNexus is added, so the component finds
    // both when it wakes.
    base->SetLayer(Engine::LayerMask::NameToLayer(layer));
    Engine::GameObject::Create("Pivots", base->transform());
    return base->AddComponent<NetNexus>();
  };
  NetNexus* blue = make("NetNexusBlue", "BlueStructures");
  NetNexus* red = make("NetNexusRed", "RedStructures");
  // The bases enter themselves in the scene, so a frame passes before the two fields are read.
  Frames(1);
  EXPECT_EQ(scene->blueNexus.get(), blue);
  EXPECT_EQ(scene->redNexus.get(), red);
  blue->DestroyNexus();
  // Team 1 is red, the winner when the blue base falls. The fall of the red base afterwards must
  // not turn the result round, because matchOver is already set.
  EXPECT_EQ(PostMatchMP::instance->victoryTeam, 1);
  EXPECT_TRUE(scene->matchOver);
  red->DestroyNexus();
  EXPECT_EQ(PostMatchMP::instance->victoryTeam, 1);
}

// The server object is created after the match scene, so what that scene provides is there when
// the component wakes. As above, the seed is set before SetUp runs.
class NetGameServerTest : public NetworkFixture {
 protected:
  NetGameServerTest() { seed_ = kMatchSeed; }
  void SetUp() override {
    NetworkFixture::SetUp();
    MakeMatch();
    server = Engine::GameObject::Create("GameServer")->AddComponent<GameServer>();
  }
  GameServer* server = nullptr;
};

TEST_F(NetGameServerTest, TheTeamSizeIndexIsHalfThePlayersLessOne) {
  // The division drops the remainder and the result does not go below 0: 5 players give 2 less 1,
  // which is 1, and 0 players give 0 and not -1.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}};
  for (const auto& [players, index] : cases) EXPECT_EQ(GameServer::TeamSizeIndex(players), index) << players;
}

TEST_F(NetGameServerTest, TheMatchStartsOnceWhenEveryPlayerHasSpawnedAndASecondStartDoesNothing) {
  ScopedNetworkRole role(NetworkRole::Server);
  auto* stats = Engine::GameObject::Find("AIStats")->GetComponent<NetAIStats>();
  server->SetTotalPlayers(2, 1100, 900);
  // One of the two players has spawned, and three seconds later the match must still be waiting.
  server->CheckTotalPlayers(1, 0);
  Seconds(3);
  EXPECT_FALSE(server->match_started);
  // The calls add up: this one brings the other player, and 1 and 1 make the 2 that were
  // announced.
  server->CheckTotalPlayers(0, 1);
  ASSERT_TRUE(FramesUntil([&] { return server->match_started; }, 200));
  EXPECT_TRUE(stats->matchStarted);
  const int clock = stats->matchTimer;
  // No frame passes between the two readings of the clock, so a difference could come only from
  // this second start.
  server->StartMatch();
  EXPECT_EQ(stats->matchTimer, clock);
}

}  // namespace
}  // namespace NetTest
