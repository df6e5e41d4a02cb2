/*
 * Checks how a unit chases a target: one path request at a time, a new one after each arrival, and
 * none once the chase is cleared. The fixture builds a path grid, a unit with a path agent and a
 * chase component, and a target 25 units away. Tests give orders to the chase, run frames, then
 * read the agent's request and the unit's position to see what came of them. Some answer a request
 * by calling the chase's own handlers, which stands in for walking the path.
 */
#include <gtest/gtest.h>

#include "ai/Interaction_Chase.h"
#include "ai/Nexus.h"
#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"
#include "platform/graph/BehaviourGraph.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathGridComponent.h"
#include "support/GameFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// The chase and the agent sit on the same object; the tests compare the chase's flags with what
// the agent reports.
class InteractionChaseTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto* grid = GameObject::Create("PathManager")->AddComponent<Engine::PathGridComponent>();
    grid->columns = grid->rows = 40;
    unit_ = GameObject::Create("Unit");
    unit_->transform()->SetPosition({5, 0, 5});
    agent_ = unit_->AddComponent<Engine::PathAgent>();
    // At speed 6 the 25 units to the first target take a little over 4 seconds of game time.
    agent_->speed = 6.0f;
    chase_ = unit_->AddComponent<Interaction_Chase>();
    // Sent by name, after the agent has been added; tests that add more components later have to
    // hand them to the chase themselves.
    unit_->SendMessage("StartMe");
    target_ = GameObject::Create("Target");
    target_->transform()->SetPosition({30, 0, 5});
  }

  float Distance() const {
    return Vector3::Distance(unit_->transform()->position(), target_->transform()->position());
  }

  GameObject* unit_ = nullptr;
  GameObject* target_ = nullptr;
  Engine::PathAgent* agent_ = nullptr;
  Interaction_Chase* chase_ = nullptr;
};

TEST_F(InteractionChaseTest, FollowsAMovingObjectPastEachArrivalUntilClearedByName) {
  chase_->SetChaseTarget(target_);
  EXPECT_EQ(chase_->m_chaseObject.get(), target_);
  Frames(1);
  EXPECT_FALSE(chase_->m_bNavRequestCompleted);
  EXPECT_TRUE(agent_->hasRequest());
  // The unit stops near the target and not exactly on it, so arrival is tested as a distance below
  // 0.6.
  ASSERT_TRUE(FramesUntil([&] { return Distance() < 0.6f; }, 600));

  // The request ended with the arrival; the next frame asks again for the object's new place.
  target_->transform()->SetPosition({30, 0, 20});
  ASSERT_TRUE(FramesUntil([&] { return Distance() < 0.6f; }, 600));

  unit_->SendMessage("ClearChaseTarget");
  EXPECT_EQ(chase_->m_chaseObject.get(), nullptr);
  EXPECT_TRUE(chase_->m_bNavRequestCompleted);
  EXPECT_FALSE(agent_->hasRequest());
  const Vector3 stopped = unit_->transform()->position();
  target_->transform()->SetPosition({10, 0, 10});
  // The target has moved, so a chase that was still alive would move the unit during these frames;
  // the exact comparison below allows no drift.
  Frames(60);
  EXPECT_EQ(unit_->transform()->position(), stopped);
}

TEST_F(InteractionChaseTest, ANewOrderDropsTheOldPathAndANullOrderLeavesTheUnitStanding) {
  chase_->SetChaseTarget(target_);
  Frames(20);
  GameObject* other = GameObject::Create("Other");
  other->transform()->SetPosition({5, 0, 30});
  chase_->SetChaseTarget(other);
  Frames(1);
  // The agent's target shows that the request for the first object was replaced, not merely that
  // the chase remembers the new one.
  EXPECT_EQ(agent_->target(), other);
  ASSERT_TRUE(FramesUntil([&] { return Vector3::Distance(unit_->transform()->position(), {5, 0, 30}) < 0.6f; }, 900));

  chase_->SetChaseTarget(nullptr);
  EXPECT_EQ(chase_->m_chaseObject.get(), nullptr);
  Frames(5);
  EXPECT_FALSE(agent_->hasRequest());
}

// A base with attack pivots at the given places, in order.
GameObject* MakeBase(std::initializer_list<Vector3> pivots) {
  GameObject* base = GameObject::Create("NexusRed");
  base->SetTag("Nexus");
  auto* nexus = base->AddComponent<Nexus>();
  int i = 0;
  // The order of the list matters: of two pivots equally near, the one added first wins.
  for (const Vector3 at : pivots) {
    GameObject* pivot = GameObject::Create("Pivot" + std::to_string(i++));
    pivot->transform()->SetPosition(at);
    nexus->sourcePivots.emplace_back(pivot->transform());
  }
  return base;
}

TEST_F(InteractionChaseTest, ABaseIsChasedAtItsNearestPivotTheEarlierOfTwoEqualOnes) {
  // The unit stands at (5, 0, 5): the second and third pivots are both 3 away, the first 10.
  GameObject* base = MakeBase({{15, 0, 5}, {8, 0, 5}, {5, 0, 8}, {20, 0, 20}});
  chase_->SetChaseTarget(base);
  ASSERT_NE(chase_->m_chaseObject.get(), nullptr);
  EXPECT_EQ(chase_->m_chaseObject->name(), "Pivot1");

  // Chosen once at the order: the unit moving closer to another pivot changes nothing.
  unit_->transform()->SetPosition({20, 0, 19});
  // The unit is now 1 away from "Pivot3" and about 18.4 from "Pivot1", so choosing again would
  // give another name.
  Frames(2);
  EXPECT_EQ(chase_->m_chaseObject->name(), "Pivot1");
}

// A forced order sets the interval to 0.01, the next request carries that value to the agent, and
// the chase then falls back to 0.5 for the requests that follow.
TEST_F(InteractionChaseTest, AForcedOrderOnABaseMakesOneQuickRequestThenTheNormalInterval) {
  GameObject* base = MakeBase({{30, 0, 5}});
  chase_->SetChaseTarget(base, true);
  EXPECT_FLOAT_EQ(chase_->m_replanInterval, 0.01f);
  Frames(1);
  EXPECT_FLOAT_EQ(agent_->requestInterval(), 0.01f);
  EXPECT_FLOAT_EQ(chase_->m_replanInterval, 0.5f);
  // The next request, after the answer, re-plans at the normal interval.
  chase_->OnNavigationRequestSucceeded();
  // With the first request marked as answered, this frame can send another, which takes the agent
  // from 0.01 to 0.5.
  Frames(1);
  EXPECT_FLOAT_EQ(agent_->requestInterval(), 0.5f);

  // Forcing means nothing for anything but a base.
  chase_->SetChaseTarget(target_, true);
  EXPECT_FLOAT_EQ(chase_->m_replanInterval, 0.5f);
}

TEST_F(InteractionChaseTest, OneRequestAtATimeAndOnlyAFailureReachesTheGraphAfterAClear) {
  std::string error;
  auto definition = Engine::GraphLoader::ParseText(R"({"name": "Answers", "start": "Wait",
      "events": ["OnNavigationRequestSucceeded", "OnNavigationRequestFailed"],
      "states": [{"name": "Wait", "transitions": [
                    {"event": "OnNavigationRequestSucceeded", "to": "Succeeded"},
                    {"event": "OnNavigationRequestFailed", "to": "Failed"}]},
                 {"name": "Succeeded", "transitions": [{"event": "OnNavigationRequestFailed", "to": "Failed"}]},
                 {"name": "Failed"}]})",
                                                   "Answers", error);
  ASSERT_TRUE(definition) << error;
  auto* graph = unit_->AddComponent<Engine::BehaviourGraph>();
  graph->Load(definition);
  // The graph is added after SetUp has sent "StartMe", so it is given to the chase directly.
  chase_->m_unitGraph = graph;
  Frames(1);

  chase_->SetChaseTarget(target_);
  Frames(1);
  ASSERT_FALSE(chase_->m_bNavRequestCompleted);
  // The object moves; the outstanding request is not replaced by a second one.
  agent_->Stop();
  target_->transform()->SetPosition({30, 0, 30});
  Frames(3);
  // Stop has removed the agent's request while the chase still waits for an answer. A second
  // request from the chase would make this true.
  EXPECT_FALSE(agent_->hasRequest());

  chase_->ClearChaseTarget();
  chase_->OnNavigationRequestSucceeded();
  Frames(1);
  // A success that got through after the clear would have moved the graph to "Succeeded".
  EXPECT_EQ(graph->activeStateName(), "Wait");
  chase_->OnNavigationRequestFailed();
  Frames(1);
  EXPECT_EQ(graph->activeStateName(), "Failed");
}
}  // namespace
