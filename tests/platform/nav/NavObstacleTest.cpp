/*
 * Checks which grid cells an obstacle blocks while it is enabled, disabled, moved and destroyed,
 * and how its footprint follows from a collider when no size is set. Each test must assign
 * manager_ before calling Blocked or grid, which dereference it.
 */
#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "platform/physics/BoxCollider.h"

namespace NavTest {
namespace {

using Engine::GameObject;
using Engine::Vector3;

class NavObstacleTest : public NavFixture {
 protected:
  bool Blocked(Vector3 point) { return grid().IsBlocked(grid().GetCellIndex(point)); }
  Engine::PathGrid& grid() { return manager_->grid(); }
  Engine::PathGridComponent* manager_ = nullptr;
};

TEST_F(NavObstacleTest, BlocksCellsWhileEnabledAndFollowsItsObject) {
  manager_ = Manager();
  GameObject* crate = Obstacle("Crate", {10, 0, 10}, {2, 2});
  auto* obstacle = crate->GetComponent<Engine::NavObstacle>();
  // The 2 x 2 box around (10, 10) covers 9 to 11 on both axes, so 9.5 and 10.5 are inside and 11.5
  // is outside.
  EXPECT_TRUE(Blocked({10.5f, 0, 10.5f}));
  EXPECT_TRUE(Blocked({9.5f, 0, 9.5f}));
  EXPECT_FALSE(Blocked({11.5f, 0, 10.5f}));

  obstacle->SetEnabled(false);
  EXPECT_FALSE(Blocked({10.5f, 0, 10.5f}));
  obstacle->SetEnabled(true);
  crate->transform()->SetPosition({20, 0, 20});
  // Switching the obstacle off and on changes the grid at once, but a move is checked only after a
  // frame.
  Frames(1);
  EXPECT_FALSE(Blocked({10.5f, 0, 10.5f}));
  EXPECT_TRUE(Blocked({20.5f, 0, 20.5f}));

  Engine::Object::Destroy(crate);
  Frames(1);
  EXPECT_FALSE(Blocked({20.5f, 0, 20.5f}));
  EXPECT_EQ(grid().obstacleCount(), 0);
}

TEST_F(NavObstacleTest, FootprintFallsBackToTheColliderBounds) {
  manager_ = Manager();
  GameObject* pillar = GameObject::Create("Pillar");
  pillar->transform()->SetPosition({10, 0, 10});
  pillar->AddComponent<Engine::BoxCollider>()->size = {5, 1, 5};
  auto* obstacle = pillar->AddComponent<Engine::NavObstacle>();
  obstacle->shape = Engine::NavObstacle::Shape::Circle;
  Frames(1);
  const Engine::GridFootprint footprint = obstacle->Footprint();
  EXPECT_EQ(footprint.kind, Engine::GridFootprint::Kind::Circle);
  // Half the collider's width of 5. The point (12.2, 12.2) is about 3.1 from the center, beyond
  // this radius.
  EXPECT_FLOAT_EQ(footprint.radius, 2.5f);
  EXPECT_TRUE(Blocked({12.2f, 0, 10}));
  EXPECT_FALSE(Blocked({12.2f, 0, 12.2f}));  // outside the circle, inside the box
}

}  // namespace
}  // namespace NavTest
