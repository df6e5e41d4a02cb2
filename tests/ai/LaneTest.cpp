/*
 * Checks how lane waypoints number themselves for both sides and hand units on from one to the
 * next. The fixture builds a lane along x with a waypoint every 10 units, and gives each unit a
 * marker object as its target. A test calls a waypoint's stay handler with a unit's collider, then
 * reads the unit's recorded waypoint, its marker's place and its graph state. Red counts the
 * waypoints from "waypoint0" up and blue from the last one down, so a blue unit walks towards x 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/AiHooks.h"
#include "ai/Brain.h"
#include "ai/LaneWaypoint.h"
#include "ai/LaneWaypointController.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/physics/SphereCollider.h"
#include "support/GameFixture.h"
#include "units/AttributesController.h"

namespace {

// The states and mode events a lane and a brain talk to.
const char* kLaneGraph = R"({"name": "LaneTest", "start": "Idle",
  "events": ["AIFlee", "AIFindMinions", "AIIdle", "AIChase", "AIAttack", "AIFollowMinions"],
  "variables": [{"name": "Opponent", "type": "object"}, {"name": "target", "type": "object"}],
  "globalTransitions": [{"event": "AIFlee", "to": "Flee"}, {"event": "AIFindMinions", "to": "Find Minions"},
                        {"event": "AIIdle", "to": "Idle"}],
  "states": [{"name": "Idle"}, {"name": "Flee"}, {"name": "Find Minions"}, {"name": "Chase"},
             {"name": "Attack"}, {"name": "Dead"}]})";

// Heroes and minions share one graph here; a hero also gets a Brain.
class LaneTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    graph_ = Engine::GraphLoader::ParseText(kLaneGraph, "LaneTest", error);
    ASSERT_TRUE(graph_) << error;
    MatchFlowServices flow;
    // The hook ignores its arguments and reads minionsAt_ when it is called, so a test can change
    // the answer between two stays.
    flow.maxMinionWaypoint = [this](int, int) { return minionsAt_; };
    AiHooks::Install(std::move(flow));
    nexusRed_ = Engine::GameObject::Create("NexusRed");
    // The nexus at x 100 and the altar at x -10 lie off a five-waypoint lane, which spans 0 to 40,
    // so a marker found at either place was sent to that object.
    nexusRed_->transform()->SetPosition({100, 0, 0});
    altarBlue_ = Engine::GameObject::Create("AltarRegenerationBlue");
    altarBlue_->transform()->SetPosition({-10, 0, 0});
  }

  // A lane of `count` waypoints along x, "waypoint0" at x 0; `skip` leaves one name out.
  Engine::GameObject* MakeLane(const char* name, int laneNumber, int count, int skip = -1) {
    Engine::GameObject* lane = Engine::GameObject::Create(name);
    for (int i = 0; i < count; ++i) {
      // The skipped child still gets its place and its LaneWaypoint; just its name differs, which
      // is enough for the controller to leave it out.
      const std::string child = i == skip ? "stray" : "waypoint" + std::to_string(i);
      Engine::GameObject* point = Engine::GameObject::Create(child, lane->transform());
      point->transform()->SetPosition({10.0f * static_cast<float>(i), 0, 0});
      point->AddComponent<LaneWaypoint>()->laneNumber = laneNumber;
    }
    // The controller is added last because it collects the children as it is added: tests read its
    // lists with no frame in between.
    lane->AddComponent<LaneWaypointController>();
    return lane;
  }

  LaneWaypoint* Point(Engine::GameObject* lane, int i) {
    // The name must exist in the lane, since the result of Find is used at once; do not ask for a
    // skipped index.
    return lane->transform()->Find("waypoint" + std::to_string(i))->gameObject()->GetComponent<LaneWaypoint>();
  }

  AttributesController* MakeUnit(const char* tag, const char* layer, int lane, const char* state) {
    Engine::GameObject* object = Engine::GameObject::Create(tag);
    object->SetTag(tag);
    object->SetLayer(Engine::LayerMask::NameToLayer(layer));
    object->AddComponent<Engine::SphereCollider>();
    auto* graph = object->AddComponent<Engine::BehaviourGraph>();
    graph->Load(graph_);
    auto* unit = object->AddComponent<AttributesController>();
    // The Brain is there before AwakeCharacter runs, and its StartMe comes at the end, once the
    // unit has its lane, marker and state.
    if (std::string(tag) == "Hero") object->AddComponent<Brain>();
    unit->AwakeCharacter();
    unit->LaneNumber = lane;
    unit->myLayer = object->layer();
    unit->target = Engine::GameObject::Create("marker");
    Frames(1);
    graph->SetState(state);
    if (auto* brain = object->GetComponent<Brain>()) brain->StartMe();
    return unit;
  }

  static void Stay(LaneWaypoint* point, AttributesController* unit) {
    // Calling the handler directly makes each stay one deliberate step, with no physics contact
    // needed.
    point->OnTriggerStay(unit->GetComponent<Engine::SphereCollider>());
  }
  // The lane steers a unit by moving its marker, so the marker's x tells which waypoint or base it
  // was sent to.
  static float MarkerX(const AttributesController* unit) { return unit->target->transform()->position().x; }

  std::shared_ptr<const Engine::GraphDefinition> graph_;
  int minionsAt_ = 0;
  Engine::GameObject* nexusRed_ = nullptr;
  Engine::GameObject* altarBlue_ = nullptr;
};

TEST_F(LaneTest, FiveWaypointsAreNumberedForBothSides) {
  Engine::GameObject* lane = MakeLane("LaneA", 1, 5);
  auto* controller = lane->GetComponent<LaneWaypointController>();
  ASSERT_EQ(controller->redWaypoints.size(), 5u);
  EXPECT_EQ(controller->redWaypoints[0]->name(), "waypoint0");
  EXPECT_EQ(controller->blueWaypoints[0]->name(), "waypoint4");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Point(lane, i)->indexRed, i);
    // In a lane of five the two indices add up to 4: "waypoint1" is 1 for red and 3 for blue.
    EXPECT_EQ(Point(lane, i)->indexBlue, 4 - i);
  }
}

TEST_F(LaneTest, AMissingWaypointIsReportedAndLeftOut) {
  // The capture has to exist before the lane is made, because the missing name is logged while
  // MakeLane runs.
  Engine::LogCapture log;
  Engine::GameObject* lane = MakeLane("LaneB", 2, 4, 2);
  auto* controller = lane->GetComponent<LaneWaypointController>();
  EXPECT_TRUE(log.Contains("lane LaneB has no child waypoint2"));
  ASSERT_EQ(controller->redWaypoints.size(), 3u);  // waypoint0, 1 and 3, numbered 0 to 2
  for (const auto& point : controller->redWaypoints) EXPECT_NE(point.get(), nullptr);
}

TEST_F(LaneTest, MinionsAreHandedOnUnlessFightingATower) {
  Engine::GameObject* lane = MakeLane("LaneA", 1, 5);
  Frames(1);
  AttributesController* minion = MakeUnit("Minion", "BlueSide", 1, "Idle");
  Stay(Point(lane, 3), minion);  // blue index 1: on to blue index 2, "waypoint2"
  EXPECT_EQ(minion->laneWayPoint, 1);
  EXPECT_FLOAT_EQ(MarkerX(minion), 20);
  // "waypoint0" has blue index 4 and there is no index 5, so the marker goes to the red nexus.
  Stay(Point(lane, 0), minion);  // the blue side's last waypoint
  EXPECT_FLOAT_EQ(MarkerX(minion), 100);

  Engine::GameObject* tower = Engine::GameObject::Create("tower");
  tower->SetTag("Tower");
  minion->behavior()->SetObject("Opponent", tower);
  // Without the tower as opponent this stay would record blue index 2 and move the marker to
  // "waypoint1" at x 10; instead both earlier values stand.
  Stay(Point(lane, 2), minion);
  EXPECT_EQ(minion->laneWayPoint, 4);
  EXPECT_FLOAT_EQ(MarkerX(minion), 100);

  AttributesController* other = MakeUnit("Minion", "BlueSide", 2, "Idle");
  Stay(Point(lane, 2), other);  // a lane-2 unit in a lane-1 waypoint
  EXPECT_EQ(other->laneWayPoint, 0);
  // The unit keeps its "Minion" tag, so it is this flag that lets it change lanes. It takes lane 1
  // from the waypoint, then blue index 4 - 2 = 2.
  other->isPlayer = true;
  Stay(Point(lane, 2), other);  // but the player's hero takes the lane over
  EXPECT_EQ(other->LaneNumber, 1);
  EXPECT_EQ(other->laneWayPoint, 2);
}

// Units found by their objects are kept between steps: a body that becomes a unit inside a
// waypoint is handed on from then on, and one whose unit went is let be.
TEST_F(LaneTest, ABodyThatBecomesAUnitInsideIsHandedOnAndOneWhoseUnitWentIsLetBe) {
  Engine::GameObject* lane = MakeLane("LaneA", 1, 5);
  Frames(1);
  Engine::GameObject* body = Engine::GameObject::Create("Minion");
  body->SetTag("Minion");
  body->SetLayer(Engine::LayerMask::NameToLayer("BlueSide"));
  auto* collider = body->AddComponent<Engine::SphereCollider>();
  LaneWaypoint* point = Point(lane, 3);  // blue index 1: on to "waypoint2" at x 20
  // This first stay finds no unit on the body. That result must not be kept, or the stay after the
  // unit is added would be ignored.
  point->OnTriggerStay(collider);        // nothing to hand on yet

  body->AddComponent<Engine::BehaviourGraph>()->Load(graph_);
  auto* unit = body->AddComponent<AttributesController>();
  unit->AwakeCharacter();
  unit->LaneNumber = 1;
  Engine::GameObject* marker = Engine::GameObject::Create("marker");
  unit->target = marker;
  Frames(1);
  body->GetComponent<Engine::BehaviourGraph>()->SetState("Idle");
  point->OnTriggerStay(collider);
  EXPECT_EQ(unit->laneWayPoint, 1);
  EXPECT_FLOAT_EQ(marker->transform()->position().x, 20);

  // No waypoint or base is at x -1, so a further handing on would show as a changed marker.
  marker->transform()->SetPosition({-1, 0, 0});
  Engine::Object::Destroy(unit);
  // Destroy takes effect by the end of the frame, so the frame has to run before the unit is
  // really gone.
  Frames(1);
  point->OnTriggerStay(collider);
  EXPECT_FLOAT_EQ(marker->transform()->position().x, -1);
}

// Blue index is 4 minus the waypoint. At waypoint 3 the hero is at index 1: minions at 3 are ahead
// of it, minions at 0 are not. Going back means index 0, "waypoint4" at x 40; from index 0 there
// is no waypoint further back, so the altar at -10 is used.
TEST_F(LaneTest, AFleeingHeroGoesBackOrFindsItsMinions) {
  struct Case {
    int hp, waypoint, minionsAt;
    const char* state;
    float markerX;
  } cases[] = {
      {61, 3, 3, "Find Minions", 0},  // own minions ahead, healthy: back to them, marker untouched
      {60, 3, 3, "Flee", 40},         // exactly 60 %: one waypoint back (towards its base)
      {60, 4, 3, "Flee", -10},        // on its side's first waypoint: to the altar
      {90, 3, 0, "Flee", 40},         // nobody ahead: back, still fleeing
  };
  Engine::GameObject* lane = MakeLane("LaneA", 1, 5);
  Frames(1);
  for (const Case& c : cases) {
    // Each case has its own hero and a fresh marker at the origin, so an expected 0 means the
    // marker was never moved.
    AttributesController* hero = MakeUnit("Hero", "BlueSide", 1, "Flee");
    // With a maximum of 100 the hit points read directly as a percentage: 61 is enough to look for
    // minions, 60 is not.
    hero->hpMax = 100;
    hero->hpCurrent = c.hp;
    minionsAt_ = c.minionsAt;
    Stay(Point(lane, c.waypoint), hero);
    Frames(1);
    EXPECT_EQ(hero->activeStateName(), c.state) << c.hp << " at " << c.waypoint;
    EXPECT_FLOAT_EQ(MarkerX(hero), c.markerX) << c.hp << " at " << c.waypoint;
  }
}

TEST_F(LaneTest, AHeroFindingMinionsOnItsFirstWaypointWithNoneAheadIdles) {
  Engine::GameObject* lane = MakeLane("LaneA", 1, 5);
  Frames(1);
  AttributesController* hero = MakeUnit("Hero", "BlueSide", 1, "Find Minions");
  // "waypoint4" is blue index 0 and minionsAt_ is still 0, so no minions are ahead of the hero and
  // no waypoint is behind it.
  Stay(Point(lane, 4), hero);
  Frames(1);
  EXPECT_EQ(hero->activeStateName(), "Idle");
  AttributesController* busy = MakeUnit("Hero", "BlueSide", 1, "Chase");
  // A unit that was handed on here would record blue index 2.
  Stay(Point(lane, 2), busy);
  EXPECT_EQ(busy->laneWayPoint, 0);  // chasing heroes are neither steered nor recorded
}

}  // namespace
