#include <gtest/gtest.h>

#include "ai/Interaction_Chase.h"
#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathGridComponent.h"
#include "support/GameFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

class InteractionChaseTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto* grid = GameObject::Create("PathManager")->AddComponent<Engine::PathGridComponent>();
    grid->columns = grid->rows = 40;
    unit_ = GameObject::Create("Unit");
    unit_->transform()->SetPosition({5, 0, 5});
    agent_ = unit_->AddComponent<Engine::PathAgent>();
    agent_->speed = 6.0f;
    chase_ = unit_->AddComponent<Interaction_Chase>();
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
  EXPECT_EQ(agent_->target(), other);
  ASSERT_TRUE(FramesUntil([&] { return Vector3::Distance(unit_->transform()->position(), {5, 0, 30}) < 0.6f; }, 900));

  chase_->SetChaseTarget(nullptr);
  EXPECT_EQ(chase_->m_chaseObject.get(), nullptr);
  Frames(5);
  EXPECT_FALSE(agent_->hasRequest());
}

}  // namespace
