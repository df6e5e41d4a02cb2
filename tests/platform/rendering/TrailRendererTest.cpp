#include <gtest/gtest.h>

#include "RenderingTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/TrailRenderer.h"

namespace RenderingTest {
namespace {

class TrailRendererTest : public RenderingFixture {};

// A weapon's trail: the last `time` seconds of its path while on, nothing left once switched off.
TEST_F(TrailRendererTest, KeepsTheRecentPathWhileOnAndForgetsItWhenSwitchedOff) {
  Engine::GameObject* blade = Engine::GameObject::Create("Blade");
  auto* trail = blade->AddComponent<Engine::TrailRenderer>();
  trail->time = 0.25f;
  for (int i = 0; i < 30; ++i) {
    blade->transform()->SetPosition({0.1f * static_cast<float>(i), 0, 0});
    Step();
  }
  // About 15 frames of 1/60 s fit in 0.25 s; the newest point is where the blade is.
  EXPECT_NEAR(trail->positionCount(), 16, 2);
  EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), blade->transform()->position());
  EXPECT_GT(trail->GetPosition(0).x, 1.2f);
  Step(30);  // standing still, the old points age out
  EXPECT_EQ(trail->positionCount(), 1);
  trail->SetEnabled(false);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->SetEnabled(true);
  blade->transform()->SetPosition({5, 0, 0});
  Step();
  ASSERT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), (Engine::Vector3{5, 0, 0}));
}

}  // namespace
}  // namespace RenderingTest
