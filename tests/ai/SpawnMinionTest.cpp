/*
 * Checks when SpawnMinion sends its waves, which minions it takes and where it puts them.
 * MakeSpawner builds lanes, spawn points and a parked pool by hand, then adds the spawner;
 * SetMaxMinions sizes the wave and its points, and PopulaMinion or the running clock places it.
 * Each minion placed calls back through AiHooks and leaves an entry such as blueA in spawned_,
 * which the wave tests read. One test instead loads the real maps and plans paths from their spawn
 * points.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/AiHooks.h"
#include "ai/LaneWaypoint.h"
#include "ai/LaneWaypointController.h"
#include "ai/SpawnMinion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathGridComponent.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"

namespace {

class SpawnMinionTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    MatchFlowServices flow;
    flow.minionSpawned = [this](AttributesController& minion, bool blue, int lane) {
      spawned_.push_back(std::string(blue ? "blue" : "red") + (lane == 1 ? "A" : "B"));
      (void)minion;
    };
    flow.oneMinuteRemaining = [this] { return lastMinute_; };
    AiHooks::Install(std::move(flow));
  }

  // "SpawnController" with both lanes of one waypoint and each group with `points` child points.
  SpawnMinion* MakeSpawner(int points, int poolPerSide) {
    Engine::GameObject* root = Engine::GameObject::Create("SpawnController");
    Engine::GameObject* lanes = Engine::GameObject::Create("Lanes", root->transform());
    for (const char* name : {"LaneA", "LaneB"}) {
      Engine::GameObject* lane = Engine::GameObject::Create(name, lanes->transform());
      Engine::GameObject::Create("waypoint0", lane->transform())->AddComponent<LaneWaypoint>();
      lane->AddComponent<LaneWaypointController>();
    }
    Engine::GameObject* groups = Engine::GameObject::Create("SpawnPoints", root->transform());
    for (const char* name : {"LaneBlueA", "LaneBlueB", "LaneRedA", "LaneRedB"}) {
      Engine::GameObject* group = Engine::GameObject::Create(name, groups->transform());
      group->transform()->SetPosition({0, 0, 0});
      for (int i = 1; i <= points; ++i) {
        Engine::GameObject::Create(name + std::to_string(i), group->transform())
            ->transform()
            ->SetPosition({static_cast<float>(i), 0, 0});
      }
    }
    for (int i = 0; i < poolPerSide; ++i) {
      // Red is made before blue in each round, so a wave that starts with blue does not owe it to
      // the order of creation.
      for (int side : {1, 0}) {
        Engine::GameObject* object = Engine::GameObject::Create(side == 1 ? "red" : "blue");
        object->SetTag("Minion");
        auto* unit = object->AddComponent<AttributesController>();
        unit->minionSide = side;
        unit->readyToSpawn = true;
        object->transform()->SetPosition(SpawnMinion::kParkPosition);
      }
    }
    // Added last, when the lanes, groups and pool it works with are already there; the frame then
    // lets it start before a test calls it.
    auto* spawner = root->AddComponent<SpawnMinion>();
    Frames(1);
    return spawner;
  }

  std::vector<std::string> spawned_;
  bool lastMinute_ = false;
};

TEST_F(SpawnMinionTest, AWaveAlternatesLanesBlueBeforeRed) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {6, {"blueA", "redA", "blueB", "redB", "blueA", "redA"}},
      {8, {"blueA", "redA", "blueB", "redB", "blueA", "redA", "blueB", "redB"}},
  };
  for (const auto& [max, order] : cases) {
    spawned_.clear();
    SpawnMinion* spawner = MakeSpawner(2, max / 2);
    spawner->SetMaxMinions(max);
    // The argument counts minions per side: with a max of 6 it is 3, giving three pairs of blue
    // and red on lanes A, B and A.
    spawner->PopulaMinion(max / 2);
    EXPECT_EQ(spawned_, order) << max;
    // The old spawner and pool go before the next case, so that its wave draws only on minions of
    // its own.
    Engine::Object::Destroy(spawner->gameObject());
    for (Engine::GameObject* minion : Engine::GameObject::FindGameObjectsWithTag("Minion")) Engine::Object::Destroy(minion);
    Frames(1);
  }
}

TEST_F(SpawnMinionTest, SpawnPointsWrapOntoTheGroup) {
  SpawnMinion* spawner = MakeSpawner(2, 0);
  spawner->SetMaxMinions(7);
  EXPECT_EQ(spawner->totalSpawns, 3);
  spawner->SetMaxMinions(8);
  std::vector<std::string> names;
  for (const auto& point : spawner->laneA_Blue) names.push_back(point->name());
  // Four places for two points: both points, then the group's own object, then the first point
  // again. The list holds 4 names and not 7, so the second SetMaxMinions replaced the points of
  // the first.
  EXPECT_EQ(names, (std::vector<std::string>{"LaneBlueA1", "LaneBlueA2", "LaneBlueA", "LaneBlueA1"}));
}

// A wave enters its lane at these points: off the field, or beyond its edge, the minions would
// stand there for good, their every path request failing.
TEST_F(SpawnMinionTest, EveryMapsSpawnPointsLieOnTheFieldBesideTheirGroup) {
  for (const char* map : {"Map1", "Map2", "Map3", "Map4", "Map2_short"}) {
    SCOPED_TRACE(map);
    Engine::SceneManager::LoadScene(map);
    ASSERT_TRUE(FramesUntil([map] { return Engine::SceneManager::GetSceneByName(map).isLoaded(); }, 10));
    Frames(1);
    Engine::PathGridComponent* ground = Engine::PathGridComponent::FindInScene();
    Engine::GameObject* groups = Engine::GameObject::Find("SpawnController/SpawnPoints");
    ASSERT_TRUE(ground && groups);
    for (Engine::Transform* group : groups->transform()->children()) {
      ASSERT_EQ(group->childCount(), 2) << group->name();
      for (Engine::Transform* point : group->children()) {
        SCOPED_TRACE(point->name());
        EXPECT_LT(Engine::Vector3::Distance(point->position(), group->position()), 2.0f);
        const Engine::PathResult path = ground->Plan(point->position(), group->position());
        EXPECT_EQ(path.status, Engine::PathStatus::Succeeded);
        // A snapped start would mean that the path began somewhere other than at the point itself,
        // which the status alone would not tell.
        EXPECT_FALSE(path.startSnapped);
      }
    }
  }
}

TEST_F(SpawnMinionTest, OnlyReadyMinionsAreTakenAndOneOfASideIsEnough) {
  SpawnMinion* spawner = MakeSpawner(1, 2);
  spawner->SetMaxMinions(4);
  std::vector<AttributesController*> red;
  for (Engine::GameObject* object : Engine::GameObject::FindGameObjectsWithTag("Minion")) {
    auto* unit = object->GetComponent<AttributesController>();
    if (unit->minionSide == 1) red.push_back(unit);
  }
  // With red unready its places stay empty, and blue still moves from lane A to lane B as in a
  // full wave.
  for (AttributesController* unit : red) unit->readyToSpawn = false;
  spawner->PopulaMinion(2);
  EXPECT_EQ(spawned_, (std::vector<std::string>{"blueA", "blueB"}));
  for (AttributesController* unit : red) EXPECT_TRUE(SpawnMinion::kParkPosition == unit->transform()->position());
}

TEST_F(SpawnMinionTest, TheWaveClock) {
  // Four per side is just enough: the four waves below take one of each side, 2 minions at a time
  // up to 8.
  SpawnMinion* spawner = MakeSpawner(1, 4);
  spawner->SetMaxMinions(2);
  Seconds(4.9f);
  EXPECT_TRUE(spawned_.empty());
  Seconds(0.2f);  // due at 5 s, placed on the frame after
  EXPECT_EQ(spawned_.size(), 2u);
  Seconds(29.8f);
  EXPECT_EQ(spawned_.size(), 2u);
  Seconds(0.3f);
  EXPECT_EQ(spawned_.size(), 4u);

  // About 0.2 s of this interval have run at the normal rate. At 1.5 times that rate, 19.5 s bring
  // the clock to 29.45 of its 30 s, and 0.6 s more to 30.35.
  lastMinute_ = true;  // 30 s of interval in 20 s
  Seconds(19.5f);
  EXPECT_EQ(spawned_.size(), 4u);
  Seconds(0.6f);
  EXPECT_EQ(spawned_.size(), 6u);

  // The clock follows scaled time, so a minute at scale 0 brings no wave. The scale goes back to 1
  // before the clock is needed again.
  Engine::Time::SetTimeScale(0);
  Seconds(60);
  EXPECT_EQ(spawned_.size(), 6u);
  Engine::Time::SetTimeScale(1);
  spawner->EnableSpawn(true);  // due at once
  Seconds(0.05f);
  EXPECT_EQ(spawned_.size(), 8u);
}

}  // namespace
