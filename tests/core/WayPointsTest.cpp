/*
 * Checks waypoint paths on two levels: the order in which a path enumerator yields indices, and
 * the movement of a follower that walks such a path frame by frame. The points lie along the x
 * axis, so an expected position is just the index times the spacing. Followers are assembled while
 * activation is held back, because they read their path, type and speed when they start. After
 * that the tests step frames and look at the object's position and at the current waypoint.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/DebugU.h"
#include "core/WayPoints.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace CoreTest {
namespace {

using Vantiry::VantiryWayPointDefiner;
using Vantiry::VantiryWayPointFollow;

// A component that records the last speed and destination it was given and never moves anything,
// so the test sees exactly what the follower hands over.
class Agent : public Engine::Behaviour, public Vantiry::IWayFollowNavAgent {
 public:
  void SetSpeed(float value) override { speed = value; }
  void SetDestination(Engine::Vector3 value) override { destination = value; }
  float speed = 0;
  Engine::Vector3 destination;
};

class WayPointsTest : public CoreFixture {
 protected:
  VantiryWayPointDefiner* Path(int count, VantiryWayPointDefiner::Type type, float spacing = 1) {
    auto* definer = Engine::GameObject::Create("Path")->AddComponent<VantiryWayPointDefiner>();
    std::vector<Engine::Ref<Engine::Transform>> points;
    for (int i = 0; i < count; ++i) {
      Engine::GameObject* point = Engine::GameObject::Create("P" + std::to_string(i));
      point->transform()->SetPosition(Engine::Vector3(spacing * static_cast<float>(i), 0, 0));
      points.emplace_back(point->transform());
    }
    definer->SetWayPoints(points);
    definer->SetType(type);
    return definer;
  }
  // Stops early when the path has no next point. The step limit is tested before MoveNext, so the
  // enumerator stands exactly on the last index returned and a later Walk continues from there.
  static std::vector<int> Walk(Vantiry::WayPointPath& path, int steps) {
    std::vector<int> visited;
    for (int i = 0; i < steps && path.MoveNext(); ++i) visited.push_back(path.index());
    return visited;
  }
  // A follower whose creation step runs once its fields are set, as a scene file would have it.
  VantiryWayPointFollow* Follower(VantiryWayPointDefiner* path, VantiryWayPointFollow::FollowType type, float speed,
                                  Engine::GameObject** object = nullptr) {
    Engine::GameObject* made = nullptr;
    VantiryWayPointFollow* follow = nullptr;
    {
      // Activation waits until this scope ends, so the follower does not start before its path is
      // set and the agent is already beside it when it looks for one.
      Engine::ActivationBatch batch;
      made = Engine::GameObject::Create("Follower");
      if (type == VantiryWayPointFollow::FollowType::SimpleNavMesh) made->AddComponent<Agent>();
      follow = made->AddComponent<VantiryWayPointFollow>();
      follow->SetPath(path);
      follow->SetType(type);
      follow->SetSpeed(speed);
    }
    Engine::World::instance().RefreshActivation(made);
    if (object) *object = made;
    return follow;
  }
};

TEST_F(WayPointsTest, PathsWalkBackAndForthOrRoundForever) {
  auto pingPong = Path(4, VantiryWayPointDefiner::Type::PingPong)->GetPathEnumerator(0);
  // The end points are visited once per turn: 3 is followed by 2, and 0 by 1.
  EXPECT_EQ(Walk(*pingPong, 8), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
  auto closed = Path(4, VantiryWayPointDefiner::Type::ClosedWay)->GetPathEnumerator(0);
  EXPECT_EQ(Walk(*closed, 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
  // A single point gives no way to walk, so the very first MoveNext fails instead of yielding
  // index 0 for ever.
  auto tooShort = Path(1, VantiryWayPointDefiner::Type::ClosedWay)->GetPathEnumerator(0);
  EXPECT_TRUE(Walk(*tooShort, 3).empty());
}

TEST_F(WayPointsTest, SwitchingTheTypeMidWayContinuesFromTheCurrentIndex) {
  VantiryWayPointDefiner* path = Path(4, VantiryWayPointDefiner::Type::ClosedWay);
  auto walk = path->GetPathEnumerator(0);
  Walk(*walk, 4);  // at 3
  // The running enumerator picks up the new type. Index 3 is the last point, so it has to turn
  // round.
  path->SetType(VantiryWayPointDefiner::Type::PingPong);
  EXPECT_EQ(Walk(*walk, 2), (std::vector<int>{2, 1}));  // walking backwards now
  path->SetType(VantiryWayPointDefiner::Type::ClosedWay);
  // From index 1 the closed way goes up again, so the backward direction does not outlive the
  // switch.
  EXPECT_EQ(Walk(*walk, 2), (std::vector<int>{2, 3}));
}

TEST_F(WayPointsTest, MoveTowardsCoversSpeedTimesTime) {
  Engine::GameObject* object = nullptr;
  VantiryWayPointFollow* follow = Follower(Path(2, VantiryWayPointDefiner::Type::PingPong, 10),
                                           VantiryWayPointFollow::FollowType::MoveTowards, 2, &object);
  EXPECT_EQ(object->transform()->position(), Engine::Vector3(0, 0, 0));
  Frames(1);  // reaches the first waypoint, where it already stands
  EXPECT_EQ(follow->currentWayPoint()->gameObject()->name(), "P1");
  Frames(30);
  // 30 frames at 60 a second and 2 units a second give 2 * 0.5 = 1 unit, well short of P1 at 10.
  // The tolerance absorbs rounding over the 30 steps.
  EXPECT_NEAR(object->transform()->position().x, 1.0f, 1e-4f);
}

TEST_F(WayPointsTest, LerpAdvancesOnceWithinTheGoalDistance) {
  Engine::GameObject* object = nullptr;
  VantiryWayPointFollow* follow =
      Follower(Path(2, VantiryWayPointDefiner::Type::PingPong), VantiryWayPointFollow::FollowType::Lerp, 6, &object);
  Frames(1);
  EXPECT_EQ(follow->currentWayPoint()->gameObject()->name(), "P1");
  bool arrived = false;
  // The limit of 200 frames keeps a follower that never arrives from hanging the test. Arrival
  // shows as the target switching back to P0.
  for (int i = 0; i < 200 && !arrived; ++i) {
    Frames(1);
    arrived = follow->currentWayPoint()->gameObject()->name() == "P0";
    if (!arrived) {
      // Interpolation closes in on P1 without reaching it, so an advance that waited for the exact
      // position would never come.
      EXPECT_LT(object->transform()->position().x, 1.0f);
    }
  }
  EXPECT_TRUE(arrived);
  EXPECT_GT(object->transform()->position().x, 0.9f);
}

TEST_F(WayPointsTest, NavigationStrategyHandsTheTargetToTheAgentOrWarnsWithoutOne) {
  Engine::GameObject* object = nullptr;
  Follower(Path(3, VantiryWayPointDefiner::Type::PingPong), VantiryWayPointFollow::FollowType::SimpleNavMesh, 3.5f,
           &object);
  Frames(2);
  const Agent* agent = object->GetComponent<Agent>();
  EXPECT_FLOAT_EQ(agent->speed, 3.5f);
  // The first point is where the follower already stands, so after two frames the target is P1 at
  // x = 1.
  EXPECT_EQ(agent->destination, Engine::Vector3(1, 0, 0));

  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  Engine::GameObject* bare = nullptr;
  // No rigid body is added, and the log is read right after creation, so the warning must come
  // from the follower's start and not from a later frame. The follower then stays where it is.
  Follower(Path(2, VantiryWayPointDefiner::Type::PingPong), VantiryWayPointFollow::FollowType::SimpleRigid, 1, &bare);
  Vantiry::DebugU::SetEnabled(false);
  EXPECT_TRUE(log.Contains("This WayFollow type requires a Transform and a rigid body"));
  const Engine::Vector3 start = bare->transform()->position();
  Frames(5);
  EXPECT_EQ(bare->transform()->position(), start);
}

}  // namespace
}  // namespace CoreTest
