/*
 * Checks how a unit follows a path: stopping at the end, slowing down, turning and standing still
 * when told to. The fixture puts a rigidbody, a path agent and the steering on one object, and
 * Steer gives it a known start. Tests then call FixedUpdate themselves, so each check follows an
 * exact number of steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathGridComponent.h"
#include "platform/physics/Rigidbody.h"
#include "support/GameFixture.h"
#include "units/SteeringAgentComponent.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class SteeringAgentTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto* grid = GameObject::Create("PathManager")->AddComponent<Engine::PathGridComponent>();
    grid->columns = grid->rows = 30;
    unit_ = GameObject::Create("Unit");
    unit_->transform()->SetPosition({2, 0, 2});
    body_ = unit_->AddComponent<Engine::Rigidbody>();
    agent_ = unit_->AddComponent<Engine::PathAgent>();
    steering_ = unit_->AddComponent<SteeringAgentComponent>();
  }

  // A request the agent holds while the steering follows a path of our own.
  void Steer(Vector3 at, std::vector<Vector3> path) {
    // The path must not be empty, as its last point becomes the request. The frame lets the agent
    // take that request up; position and velocity are set afterwards, because the frame may have
    // moved the unit, and our path goes in last so that it is the one followed.
    agent_->MoveToPosition(path.back());
    Frames(1);
    unit_->transform()->SetPosition(at);
    body_->velocity = Vector3::zero();
    steering_->SteerAlongPath(path);
  }

  GameObject* unit_ = nullptr;
  Engine::Rigidbody* body_ = nullptr;
  Engine::PathAgent* agent_ = nullptr;
  SteeringAgentComponent* steering_ = nullptr;
};

TEST_F(SteeringAgentTest, StopsAndReportsNearTheEndUnlessAttacking) {
  // The unit stands 0.2 before the end of the path, close enough for a single step to count as
  // arrival.
  Steer({9.8f, 0, 2}, {{2, 0, 2}, {10, 0, 2}});
  steering_->FixedUpdate();
  EXPECT_TRUE(steering_->m_bArrived);
  EXPECT_EQ(body_->velocity, Vector3::zero());
  EXPECT_FALSE(agent_->hasRequest()) << "the arrival ends the agent's request";

  std::string error;
  auto attack = Engine::GraphLoader::ParseText(R"({"name": "A", "start": "Attack", "states": [{"name": "Attack"}]})",
                                               "A", error);
  ASSERT_TRUE(attack) << error;
  auto* graph = unit_->AddComponent<Engine::BehaviourGraph>();
  graph->Load(attack);
  Frames(1);
  // In the "Attack" state the unit stops just the same, but it neither reports arrival nor ends
  // the request.
  steering_->m_unitGraph = graph;
  Steer({9.8f, 0, 2}, {{2, 0, 2}, {10, 0, 2}});
  steering_->FixedUpdate();
  EXPECT_FALSE(steering_->m_bArrived);
  EXPECT_EQ(body_->velocity, Vector3::zero());
  EXPECT_TRUE(agent_->hasRequest());
}

TEST_F(SteeringAgentTest, TheSpeedLimitShrinksWithinTheSlowingDistanceToAQuarterAtLeast) {
  steering_->m_maxSpeed = 4;
  // The limit falls in a line over the last 1 of distance: at 0.5 it is 4 * 0.5 = 2. Below 0.25 it
  // stays at a quarter of the top speed, so the unit cannot stall short of its goal.
  const std::pair<float, float> cases[] = {{10, 4}, {1, 4}, {0.5f, 2}, {0.25f, 1}, {0.1f, 1}, {0, 1}};
  for (const auto& [distance, limit] : cases) EXPECT_FLOAT_EQ(steering_->SpeedLimit(distance), limit) << distance;
  // Accelerating from rest, the speed never passes the limit near the end.
  const Vector3 velocity = steering_->ComputeArrivalVelocity({5, 0, 0}, {5.5f, 0, 0}, {5, 0, 0.5f}, {3, 0, 3});
  // The distance is about 0.71, which gives a limit of about 2.83.
  EXPECT_NEAR(velocity.magnitude(), steering_->SpeedLimit(Vector3::Distance({5, 0, 0.5f}, {5.5f, 0, 0})), 1e-5f);
}

TEST_F(SteeringAgentTest, AnUnseenUnitTurnsEveryFifthStep) {
  Steer({2, 0, 2}, {{2, 0, 2}, {20, 0, 2}});
  // The path runs along x while the unit faces z, so a turn is due from the first step. Four steps
  // leave the facing alone; the fifth makes the whole turn and sets the counter back to 0.
  unit_->transform()->SetForward({0, 0, 1});
  for (int step = 1; step <= 4; ++step) {
    steering_->FixedUpdate();
    EXPECT_NEAR(unit_->transform()->forward().z, 1, 1e-5f) << "step " << step;
  }
  steering_->FixedUpdate();
  EXPECT_NEAR(unit_->transform()->forward().x, 1, 1e-5f);
  EXPECT_EQ(steering_->m_framesCount, 0);
}

// Told to stop, a moving unit stands: its ground speed goes, its fall does not; a kinematic body is
// left as it is.
TEST_F(SteeringAgentTest, AStoppedUnitStands) {
  Steer({2, 0, 2}, {{2, 0, 2}, {20, 0, 2}});
  steering_->FixedUpdate();
  body_->velocity.y = -1;
  ASSERT_GT(body_->velocity.x, 0);
  // The stop is given to the agent, yet the steering must lose its path too. Only x and z are
  // cleared, so the fall of -1 remains.
  agent_->Stop();
  EXPECT_FALSE(steering_->hasPath());
  EXPECT_EQ(body_->velocity, Vector3(0, -1, 0));

  body_->isKinematic = true;
  body_->velocity = {1, 0, 1};
  steering_->StopSteering();
  EXPECT_EQ(body_->velocity, Vector3(1, 0, 1));
}

}  // namespace
