/*
 * Follows path requests from the call that makes them to their end in success, failure or a stop.
 * A request is accepted or refused at once, while planning, walking and failures come with later
 * frames, so the tests make a request, run Frames and then read the counters of the probe that
 * Agent adds next to the agent. Some tests put their own steering in place of the built-in
 * walking, which lets them see each planned path.
 */
#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider.h"

namespace NavTest {
namespace {

using Engine::GameObject;
using Engine::PathStatus;
using Engine::Vector2;
using Engine::Vector3;

class PathAgentTest : public NavFixture {};

// Compares x and z only, so a difference in height between a path point and the expected position
// does not matter.
float GroundDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

TEST_F(PathAgentTest, ReachesAMovingTargetAroundAWallAndReportsSuccess) {
  Engine::PathGridComponent* manager = Manager();
  // The wall covers x 19 to 21 and z 0 to 30, right across the straight line from (5, 5) to (35,
  // 5).
  Obstacle("Wall", {20, 0, 15}, {2, 30});  // leaves a gap at z 30..40
  Engine::PathAgent* agent = Agent({5, 0, 5});
  agent->speed = 6.0f;
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({35, 0, 5});

  ASSERT_TRUE(agent->MoveToGameObject(target, 0.25f));
  EXPECT_EQ(answers_->planned, 0);  // answers come from the agent's own frame step
  bool walkedIntoTheWall = false;
  // The loop ends with the first success; the limit of 1800 frames makes an agent that never
  // arrives fail the checks below instead of running forever.
  for (int frame = 0; frame < 1800 && answers_->succeeded == 0; ++frame) {
    target->transform()->SetPosition(target->transform()->position() + Vector3(0, 0, 0.5f / 60.0f));
    Frames(1);
    const int cell = manager->grid().GetCellIndex(agent->transform()->position());
    // Once true this stays true, so a single frame inside a blocked cell is enough to fail the
    // test.
    walkedIntoTheWall = walkedIntoTheWall || manager->grid().IsBlocked(cell);
  }
  EXPECT_EQ(answers_->succeeded, 1);
  EXPECT_EQ(answers_->failed, 0);
  EXPECT_GT(answers_->planned, 1);  // re-planned while the target moved
  EXPECT_FALSE(walkedIntoTheWall);
  EXPECT_LT(GroundDistance(agent->transform()->position(), target->transform()->position()), 0.6f);
  EXPECT_FALSE(agent->hasRequest());
}

TEST_F(PathAgentTest, UnreachableOffGridOrDestroyedGoalsReportFailureOnALaterFrame) {
  Manager();
  // The four walls form a closed ring from 24 to 36 on both axes, each 2 thick, with the prisoner
  // in the middle at (30, 30).
  Obstacle("North", {30, 0, 35}, {12, 2});
  Obstacle("South", {30, 0, 25}, {12, 2});
  Obstacle("East", {35, 0, 30}, {2, 12});
  Obstacle("West", {25, 0, 30}, {2, 12});
  Engine::PathAgent* agent = Agent({5, 0, 5});
  GameObject* prisoner = GameObject::Create("Prisoner");
  prisoner->transform()->SetPosition({30, 0, 30});

  // True means only that the request was taken. That no path exists is found out in the next
  // frame, so the failure count is still 0 right after the call.
  ASSERT_TRUE(agent->MoveToGameObject(prisoner, 0.5f));
  EXPECT_EQ(answers_->failed, 0);
  Frames(1);
  EXPECT_EQ(answers_->failed, 1);
  EXPECT_EQ(agent->lastStatus(), PathStatus::Unreachable);
  EXPECT_FALSE(agent->hasRequest());

  // The grid is 40 cells of size 1 from the origin, so x 100 lies outside it. The agent fails
  // without taking a step towards it.
  ASSERT_TRUE(agent->MoveToPosition({100, 0, 5}));
  Frames(3);
  EXPECT_EQ(answers_->failed, 2);
  EXPECT_EQ(agent->lastStatus(), PathStatus::GoalOutsideGrid);
  EXPECT_EQ(agent->transform()->position(), Vector3(5, 0, 5));

  GameObject* runaway = GameObject::Create("Runaway");
  runaway->transform()->SetPosition({10, 0, 10});
  ASSERT_TRUE(agent->MoveToGameObject(runaway, 0.5f));
  Engine::Object::Destroy(runaway);
  Frames(2);
  EXPECT_EQ(answers_->failed, 3);  // a target destroyed on the way ends the request
  EXPECT_EQ(answers_->succeeded, 0);
}

TEST_F(PathAgentTest, RefusesANullTargetOrAMissingPathGrid) {
  Engine::PathAgent* agent = Agent({5, 0, 5});
  GameObject* target = GameObject::Create("Target");
  Engine::LogCapture log;
  EXPECT_FALSE(agent->MoveToGameObject(target, 0.5f));
  EXPECT_FALSE(agent->MoveToPosition({1, 0, 1}));
  // Both requests are refused for lack of a grid, but together they leave a single warning.
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Warning), 1);

  Manager();
  EXPECT_FALSE(agent->MoveToGameObject(nullptr, 0.5f));
  // The same agent accepts the request now that a manager exists, so the earlier refusals do not
  // stick.
  EXPECT_TRUE(agent->MoveToGameObject(target, 0.5f));
}

TEST_F(PathAgentTest, OwnSteeringGetsThePathAndReportsArrivalByMessage) {
  Manager();
  Engine::PathAgent* agent = Agent({5, 0, 5});
  std::vector<std::vector<Vector3>> paths;
  int stops = 0;
  // The first callback receives each planned path, the second is called when the agent is stopped.
  agent->SetSteering([&](const std::vector<Vector3>& points) { paths.push_back(points); }, [&] { ++stops; });

  ASSERT_TRUE(agent->MoveToPosition({12, 0, 9}));
  Frames(5);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_LT(GroundDistance(paths[0].front(), {5, 0, 5}), 0.01f);
  EXPECT_LT(GroundDistance(paths[0].back(), {12, 0, 9}), 0.01f);
  EXPECT_EQ(agent->transform()->position(), Vector3(5, 0, 5));  // the built-in follower stays out

  // With its own steering in place the agent does not walk, so the steering side has to report the
  // arrival. This message counts as the success and ends the request.
  agent->gameObject()->SendMessage("OnSteeringRequestSucceeded");
  EXPECT_EQ(answers_->succeeded, 1);
  EXPECT_FALSE(agent->hasRequest());

  ASSERT_TRUE(agent->MoveToPosition({20, 0, 20}));
  // The stop comes before any frame has run, so the second request is dropped unplanned: the stop
  // callback runs once and no second path is delivered.
  agent->Stop();
  Frames(5);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(paths.size(), 1u);
  agent->NotifyArrived();  // a late report after a stop reaches nobody
  EXPECT_EQ(answers_->succeeded + answers_->failed, 1);
}

TEST_F(PathAgentTest, ReplansOnScaledTimeOnlyWhileTheTargetMoves) {
  Manager();
  Engine::PathAgent* agent = Agent({5, 0, 5});
  int plans = 0;
  agent->SetSteering([&](const std::vector<Vector3>&) { ++plans; });
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({30, 0, 30});
  ASSERT_TRUE(agent->MoveToGameObject(target, 0.1f));

  Frames(1);
  EXPECT_EQ(plans, 1);
  Frames(30);
  EXPECT_EQ(plans, 1);  // a target standing still keeps its path
  target->transform()->SetPosition({30, 0, 20});
  // The new plan need not come in the very next frame; ten frames leave time for it, and the count
  // shows that one move leads to one plan.
  Frames(10);
  EXPECT_EQ(plans, 2);
  // At time scale 0 frames still run but scaled time stands still, so the moved target causes no
  // new plan. The plan follows once the scale is back at 1, which later tests also rely on.
  Engine::Time::SetTimeScale(0.0f);
  target->transform()->SetPosition({20, 0, 20});
  Frames(30);
  EXPECT_EQ(plans, 2);
  Engine::Time::SetTimeScale(1.0f);
  Frames(10);
  EXPECT_EQ(plans, 3);
}

TEST_F(PathAgentTest, SceneFileSetsUpManagerObstacleAndAgent) {
  Engine::SceneManager::LoadScene("NavTestChase");
  auto* hero = GameObject::Find("Hero");
  ASSERT_TRUE(hero);
  auto* agent = hero->GetComponent<Engine::PathAgent>();
  ASSERT_TRUE(agent);
  EXPECT_FLOAT_EQ(agent->speed, 5.0f);
  // This lookup and the move request below are sent as messages, so the agent is driven by method
  // names alone.
  hero->SendMessage("FindPathManager");
  Engine::PathGridComponent* manager = agent->pathManager();
  ASSERT_TRUE(manager);
  EXPECT_FLOAT_EQ(manager->grid().cellSize(), 0.5f);
  EXPECT_FLOAT_EQ(manager->grid().originHeight(), 0.02f);
  // The wall's footprint comes from its collider: 3 x 1 around (5, 5).
  EXPECT_TRUE(manager->grid().IsBlocked(manager->grid().GetCellIndex({6.2f, 0, 5})));
  // The wall is 3 wide around x 5 and ends at 6.5, so 6.2 is blocked and 6.8 is free.
  EXPECT_FALSE(manager->grid().IsBlocked(manager->grid().GetCellIndex({6.8f, 0, 5})));

  GameObject* target = GameObject::Find("Target");
  hero->SendMessage("MoveToGameObject", target);
  EXPECT_EQ(agent->target(), target);
}

}  // namespace
}  // namespace NavTest
