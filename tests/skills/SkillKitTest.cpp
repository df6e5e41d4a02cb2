/*
 * Checks small building blocks apart from any hero: a one-second ticker, a homing projectile, a
 * pool of reusable marks and the easing curves. The first three run in the fixture's stepped
 * frames, because they depend on frame time or on scene objects made for the test. The easing test
 * calls a pure function and needs no fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SkillScriptFixture.h"
#include "platform/animation/ValueTween.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "skills/HomingShot.h"
#include "skills/MarkerPool.h"
#include "skills/SkillScript.h"

namespace {

// The pieces of the skill kit that other heroes' scripts build on.
class SkillKitTest : public SkillScriptFixture {
 protected:
  // The using-declaration makes Every public here, so a test can call it without building a skill
  // script.
  struct Probe : SkillScript {
    using SkillScript::Every;
  };
  // Frames until the shot arrives, or -1 after `limit` frames.
  int FlightFrames(const HomingShot& shot, Engine::Transform& body, Engine::Vector3 goal, int limit = 120) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (shot.Step(body, goal)) return frame;
    }
    return -1;
  }
};

// 150 frames are 2.5 s, so two ticks come and 0.5 s stays in the timer. The tolerance of 0.02 is a
// little over one frame.
TEST_F(SkillKitTest, ATickComesOnceASecondOfPlayKeepingTheRemainder) {
  float timer = 0;
  int ticks = 0;
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    ticks += Probe::Every(timer);
  }
  EXPECT_EQ(ticks, 2);
  EXPECT_NEAR(timer, 0.5f, 0.02f);
}

TEST_F(SkillKitTest, AHomingShotFliesAtItsSpeedAndWaitsOutAPauseUnlessItFliesOnThroughIt) {
  auto* body = Engine::GameObject::Create("Shot")->transform();
  const Engine::Vector3 goal{5, 0, 0};
  HomingShot shot{.speed = 10, .reachDistance = 0.1f, .movesWhilePaused = false};
  const int frames = FlightFrames(shot, *body, goal);
  // 5 units at 10 a second take 0.5 s, or 30 frames; the margin covers the reach distance and the
  // rounding to whole frames.
  EXPECT_NEAR(frames, 30, 2);
  // The shot ends exactly on the goal, not merely within its reach distance.
  EXPECT_EQ(body->position(), goal);

  body->SetPosition({});
  // Frames still step at a time scale of 0, but play time stands still, so the shot must not move
  // at all in 20 of them.
  Engine::Time::SetTimeScale(0);
  EXPECT_EQ(FlightFrames(shot, *body, goal, 20), -1);
  EXPECT_EQ(body->position(), (Engine::Vector3{}));
  shot.movesWhilePaused = true;
  EXPECT_NEAR(FlightFrames(shot, *body, goal), 30, 2);
  // The time scale is static state shared beyond this test, so it is put back to 1.
  Engine::Time::SetTimeScale(1);
}

TEST_F(SkillKitTest, MarksHangOnUnitPivotsInTurnAndGoHomeHidden) {
  auto* home = Engine::GameObject::Create("Marks")->transform();
  std::vector<Engine::Ref<Engine::GameObject>> marks;
  for (int i = 0; i < 2; ++i) marks.emplace_back(Engine::GameObject::Create("Mark", home));
  std::vector<Engine::Transform*> units;
  for (int i = 0; i < 3; ++i) {
    auto* unit = Engine::GameObject::Create("Unit")->transform();
    Engine::GameObject::Create("PivotHead", unit);
    unit->SetPosition({static_cast<float>(i), 0, 0});
    units.push_back(unit);
  }
  // Two marks serve three units, which forces the pool to take a mark that is already hanging.
  MarkerPool pool(marks, home, "PivotHead");
  EXPECT_EQ(pool.Hang(units[0]), marks[0].get());
  EXPECT_EQ(pool.Hang(units[1]), marks[1].get());
  EXPECT_EQ(pool.Hang(units[2]), marks[0].get());  // the oldest mark moves on
  EXPECT_EQ(marks[0]->transform()->parent(), units[2]->Find("PivotHead"));
  // The third unit stands at x = 2, so the mark took up its pivot's place and did not keep its old
  // one.
  EXPECT_EQ(marks[0]->transform()->position().x, 2);
  pool.ReturnAll();
  for (const auto& mark : marks) {
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(mark->transform()->parent(), home);
  }
}

TEST(TweenEaseTest, EveryCurveRunsFromItsStartToItsEndTheBackAndTheSpringLeavingTheWayBetween) {
  using Engine::TweenEase;
  using Engine::ValueTween;
  for (TweenEase ease : {TweenEase::Linear, TweenEase::EaseOutCubic, TweenEase::EaseInCubic, TweenEase::EaseOutCirc,
                         TweenEase::EaseInBack, TweenEase::Spring}) {
    EXPECT_NEAR(ValueTween::Ease(ease, 0), 0, 1e-5f);
    EXPECT_NEAR(ValueTween::Ease(ease, 1), 1, 1e-5f);
  }
  // The curve is the square root of 1 - (t - 1)^2; at 0.5 that is the square root of 0.75.
  EXPECT_NEAR(ValueTween::Ease(TweenEase::EaseOutCirc, 0.5f), 0.8660254f, 1e-5f);
  float lowest = 1, highest = 0;
  for (float t = 0; t <= 1; t += 0.01f) {
    lowest = std::min(lowest, ValueTween::Ease(TweenEase::EaseInBack, t));
    highest = std::max(highest, ValueTween::Ease(TweenEase::Spring, t));
  }
  EXPECT_LT(lowest, -0.05f);  // a pull back before it goes
  EXPECT_GT(highest, 1.05f);  // overshoots, then settles
}

}  // namespace
