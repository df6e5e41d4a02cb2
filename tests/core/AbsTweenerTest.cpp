/*
 * Drives position, scale, colour, fill and light tweeners and checks both the factor and the value
 * it puts on the target. Some tests place a disabled tweener and step it by hand with
 * Advance(delta, time); others enable it and let Frames run the engine loop, where one frame is
 * 1/60 s. The static Begin calls set up a tweener on an object in one step, and Ease is checked
 * alone as a plain function. Time scale and Tweener::current() are shared by all tweeners, so the
 * tests also cover what pausing and nested finishes do to them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/AbsTweener.h"
#include "core/TweenLight.h"
#include "core/TweenTransformU.h"
#include "core/TweenWidgetU.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Light.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace {

using Tweener = Vantiry::AbsTweener;
using Engine::Vector3;
using Vantiry::TweenPositionU;
using Vantiry::TweenScaleU;

class AbsTweenerTest : public CoreTest::CoreFixture {
 protected:
  // A position tweener from (0,0,0) to (1,0,0), placed disabled so the engine does not step it.
  TweenPositionU* MakeTween(float duration, Tweener::Style style) {
    Engine::GameObject* object = Engine::GameObject::Create("Tweened");
    auto* tween = object->AddComponent<TweenPositionU>();
    // Without this the engine would add its own frame time on top of the deltas a test passes to
    // Advance, and exact factors could not be expected.
    tween->SetEnabled(false);
    tween->from = Vector3(0, 0, 0);
    tween->to = Vector3(1, 0, 0);
    tween->duration = duration;
    tween->style = style;
    return tween;
  }
  // Reads the transform and not the factor, so a check through it also proves that the tweener
  // applied its value.
  static float X(const TweenPositionU* tween) { return tween->transform()->localPosition().x; }
};

// Both tweeners go from 0.75 to 1.25 in the first real step. PingPong reflects the excess, 1 -
// 0.25 = 0.75, and runs backwards from there, so the next 0.5 leads to 0.25. Loop drops the whole
// turn, lands on 0.25 and keeps its direction.
TEST_F(AbsTweenerTest, PingPongOvershootTurnsBackAndLoopWraps) {
  auto* pingPong = MakeTween(1, Tweener::Style::PingPong);
  pingPong->SetTweenFactor(0.75f);
  pingPong->Advance(0, 0);  // fixes the start time
  pingPong->Advance(0.5f, 0.5f);
  EXPECT_NEAR(pingPong->tweenFactor(), 0.75f, 1e-5f);
  EXPECT_EQ(pingPong->direction(), Tweener::Direction::Reverse);
  pingPong->Advance(0.5f, 1.0f);
  EXPECT_NEAR(pingPong->tweenFactor(), 0.25f, 1e-5f);

  auto* loop = MakeTween(1, Tweener::Style::Loop);
  loop->SetTweenFactor(0.75f);
  loop->Advance(0, 0);
  loop->Advance(0.5f, 0.5f);
  EXPECT_NEAR(loop->tweenFactor(), 0.25f, 1e-5f);
  EXPECT_EQ(loop->direction(), Tweener::Direction::Forward);
  EXPECT_NEAR(X(loop), 0.25f, 1e-5f);
}

TEST_F(AbsTweenerTest, PingPongBelowZeroTurnsForward) {
  auto* tween = MakeTween(1, Tweener::Style::PingPong);
  tween->PlayReverse();
  // PlayReverse starts the tweener, so it is disabled again to keep Advance the one source of
  // steps.
  tween->SetEnabled(false);
  tween->SetTweenFactor(0.1f);
  // 0.1 - 0.35 = -0.25, which is reflected at zero to 0.25 while the direction flips to Forward.
  tween->Advance(0.35f, 10);
  EXPECT_NEAR(tween->tweenFactor(), 0.25f, 1e-5f);
  EXPECT_EQ(tween->direction(), Tweener::Direction::Forward);
}

// A duration of 0 still takes one engine step: the tweener applies its end value, raises the event
// and disables itself. The three extra frames show that the event is not repeated.
TEST_F(AbsTweenerTest, ZeroDurationFinishesOnTheFirstStep) {
  auto* tween = MakeTween(0, Tweener::Style::Once);
  int finished = 0;
  tween->AddOnFinished([&finished] { ++finished; });
  tween->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->enabled());
  EXPECT_FLOAT_EQ(X(tween), 1.0f);
  Frames(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(AbsTweenerTest, OnceRunsForItsDurationInRealTimeAndFinishes) {
  auto* tween = MakeTween(0.5f, Tweener::Style::Once);
  int finished = 0;
  tween->SetOnFinished([&finished] { ++finished; });
  tween->SetEnabled(true);
  // Ten frames are about 0.17 s, a third of the 0.5 s duration; the wide bounds leave room for a
  // frame more or less. After 40 frames, about 0.67 s, it must have ended.
  Frames(10);
  EXPECT_GT(X(tween), 0.2f);
  EXPECT_LT(X(tween), 0.5f);
  Frames(30);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(X(tween), 1.0f);
}

// The delay of 2 s is 120 frames. After 118 the position is still the 7 set by hand, so the start
// value is not applied during the delay. After 138 frames the tween is some 0.3 s into its 0.5 s
// and lies between the ends. The time scale of 0 has no effect, because a tweener follows real
// time unless ignoreTimeScale is cleared.
TEST_F(AbsTweenerTest, RealTimeDelayHoldsTheValueEvenWhilePaused) {
  auto* tween = MakeTween(0.5f, Tweener::Style::Once);
  tween->delay = 2;
  tween->transform()->SetLocalPosition(Vector3(7, 0, 0));
  Engine::Time::SetTimeScale(0);
  tween->SetEnabled(true);
  Frames(118);
  EXPECT_FLOAT_EQ(X(tween), 7.0f);
  Frames(20);
  EXPECT_LT(X(tween), 1.0f);
  EXPECT_GT(X(tween), 0.0f);
  Engine::Time::SetTimeScale(1);
}

TEST_F(AbsTweenerTest, GameTimeStandsStillWhilePaused) {
  auto* tween = MakeTween(0.5f, Tweener::Style::Once);
  tween->ignoreTimeScale = false;
  Engine::Time::SetTimeScale(0);
  tween->SetEnabled(true);
  // Thirty frames are 0.5 s of real time, enough to finish the tween if it did not follow the
  // stopped game clock.
  Frames(30);
  EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
  Engine::Time::SetTimeScale(1);
}

// With the factor at 0 Toggle plays forward, so a first click on an untouched tweener does not
// send it backwards. From any factor above 0, here 0.4, it flips the direction each time.
TEST_F(AbsTweenerTest, ToggleReversesOnlyOnceStarted) {
  auto* tween = MakeTween(1, Tweener::Style::Once);
  tween->Toggle();
  EXPECT_EQ(tween->direction(), Tweener::Direction::Forward);
  tween->SetTweenFactor(0.4f);
  tween->Toggle();
  EXPECT_EQ(tween->direction(), Tweener::Direction::Reverse);
  tween->Toggle();
  EXPECT_EQ(tween->direction(), Tweener::Direction::Forward);
}

// The rate is 1 / duration with the sign of the direction, and it follows a changed duration field
// without a further call: 1 s gives -1, 0.25 s gives -4. For a duration of 0 a fixed 1000 stands
// in for the division.
TEST_F(AbsTweenerTest, ChangingTheDurationKeepsTheDirection) {
  auto* tween = MakeTween(1, Tweener::Style::Once);
  tween->PlayReverse();
  EXPECT_FLOAT_EQ(tween->amountPerDelta(), -1.0f);
  tween->duration = 0.25f;
  EXPECT_FLOAT_EQ(tween->amountPerDelta(), -4.0f);
  tween->duration = 0;
  EXPECT_FLOAT_EQ(tween->amountPerDelta(), -1000.0f);
}

// While first runs its finish handlers, current() is set. The zero-duration second, started from
// such a handler, reaches its end value and is disabled, but its own finish event is dropped and
// not queued. Code that chains tweens in a handler can't count on the inner event.
TEST_F(AbsTweenerTest, AFinishRaisedInsideAnotherFinishIsSkipped) {
  auto* first = MakeTween(0, Tweener::Style::Once);
  auto* second = MakeTween(0, Tweener::Style::Once);
  int secondFinished = 0;
  second->AddOnFinished([&secondFinished] { ++secondFinished; });
  first->AddOnFinished([second] {
    EXPECT_NE(Tweener::current(), nullptr);
    second->PlayForward();
  });
  first->SetEnabled(true);
  Frames(1);
  EXPECT_FALSE(second->enabled());
  EXPECT_FLOAT_EQ(X(second), 1.0f);
  EXPECT_EQ(secondFinished, 0);
  // Must be cleared once the handlers have run, otherwise later finish events would be skipped as
  // nested ones.
  EXPECT_EQ(Tweener::current(), nullptr);
}

TEST_F(AbsTweenerTest, EasingMethods) {
  struct Case {
    Tweener::Method method;
    bool steeper;
    float in;
    float out;
  };
  // The sine rows use a quarter turn: at 0.5, EaseIn gives 1 - sin(45°) = 0.2929 and EaseOut gives
  // 0.7071. The steeper EaseInOut row is (2 × (0.25 - 1/(2π)))² / 2 = 0.0165057. BounceIn at 0.25
  // is 7.5625 × 0.25² = 0.47265625, and BounceOut at 0.25 is 1 - 0.97266. The last row shows that
  // an input of 1.5 is limited to 1.
  const Case cases[] = {
      {Tweener::Method::Linear, false, 0.3f, 0.3f},
      {Tweener::Method::EaseIn, false, 0.5f, 1 - std::sin(0.25f * 3.14159265f)},
      {Tweener::Method::EaseOut, false, 0.5f, std::sin(0.25f * 3.14159265f)},
      {Tweener::Method::EaseInOut, false, 0.5f, 0.5f},
      {Tweener::Method::EaseInOut, true, 0.25f, 0.0165057f},
      {Tweener::Method::BounceIn, false, 0.363636f, 1.0f},
      {Tweener::Method::BounceIn, false, 0.25f, 0.47265625f},
      {Tweener::Method::BounceIn, true, 0.25f, 0.47265625f},  // steeper curves leave the bounce alone
      {Tweener::Method::BounceOut, false, 0.25f, 0.0273446f},
      {Tweener::Method::BounceOut, false, 1.0f, 1.0f},
      {Tweener::Method::Linear, false, 1.5f, 1.0f},
  };
  for (const Case& c : cases) {
    // The tolerance covers the rounded constants in the table. The method is printed as a number
    // to tell which row failed.
    EXPECT_NEAR(Tweener::Ease(c.method, c.steeper, c.in), c.out, 1e-4f)
        << static_cast<int>(c.method) << " at " << c.in;
  }
}

TEST_F(AbsTweenerTest, BeginWithZeroDurationJumpsWithoutFinishEvent) {
  Engine::GameObject* object = Engine::GameObject::Create("Scaled");
  TweenScaleU* tween = TweenScaleU::Begin(object, 0, Vector3(2, 2, 2));
  ASSERT_NE(tween, nullptr);
  int finished = 0;
  // The handler is added after Begin has already jumped to the target, so the count covers the two
  // frames that follow.
  tween->AddOnFinished([&finished] { ++finished; });
  EXPECT_FALSE(tween->enabled());
  EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 2));
  Frames(2);
  EXPECT_EQ(finished, 0);
}

// Begin looks for a tweener of group 0 on the object and adds one if there is none. The tweener in
// group 3 is left alone, so an object can carry several position tweens. The second Begin gets the
// first one's tweener back, with duration and target overwritten.
TEST_F(AbsTweenerTest, BeginReusesOnlyGroupZeroTweeners) {
  Engine::GameObject* object = Engine::GameObject::Create("Moved");
  auto* grouped = object->AddComponent<TweenPositionU>();
  grouped->tweenGroup = 3;
  TweenPositionU* begun = TweenPositionU::Begin(object, 1, Vector3(5, 0, 0));
  EXPECT_NE(begun, grouped);
  EXPECT_EQ(TweenPositionU::Begin(object, 2, Vector3(6, 0, 0)), begun);
  EXPECT_EQ(begun->style, Tweener::Style::Once);
  EXPECT_FLOAT_EQ(begun->duration, 2.0f);
  EXPECT_EQ(begun->to, Vector3(6, 0, 0));
}

TEST_F(AbsTweenerTest, ColourTweenDrivesTheSpriteElseTheLabelElseStops) {
  Engine::GameObject* sprite = Engine::GameObject::Create("Sprite");
  sprite->AddComponent<Engine::UISprite>();
  Vantiry::TweenColorUGUI::Begin(sprite, 0, Engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(sprite->GetComponent<Engine::UISprite>()->color(), Engine::Color(1, 0, 0, 0.5f));

  Engine::GameObject* label = Engine::GameObject::Create("Label");
  label->AddComponent<Engine::UILabel>();
  Vantiry::TweenColorUGUI::Begin(label, 0, Engine::Color(0, 0, 1, 1));
  EXPECT_EQ(label->GetComponent<Engine::UILabel>()->color(), Engine::Color(0, 0, 1, 1));

  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  // The duration of 1 s matters: after a single frame the tween can't have ended by itself, so
  // being disabled means it stopped for lack of a sprite or label.
  auto* orphan = Vantiry::TweenColorUGUI::Begin(bare, 1, Engine::Color(0, 0, 0, 1));
  Frames(1);
  EXPECT_FALSE(orphan->enabled());
}

TEST_F(AbsTweenerTest, FillTweenClampsItsFactor) {
  Engine::GameObject* object = Engine::GameObject::Create("Bar");
  auto* image = object->AddComponent<Engine::UISprite>();
  auto* fill = object->AddComponent<Vantiry::TweenFillUGUI>();
  fill->SetEnabled(false);
  fill->from = 0;
  fill->to = 1;
  // The last key has the value 2 at time 1, so without a limit the fill would be 0 + 2 × 1 = 2.
  // The factor is clamped after the curve is applied, and the result is 1.
  fill->animationCurve = Vantiry::TweenCurve({{0, 0, 0, 0}, {1, 2, 0, 0}});
  fill->Sample(1, false);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(AbsTweenerTest, LightTweenDrivesTheIntensityAndWithoutALightChangesNothing) {
  Engine::GameObject* lamp = Engine::GameObject::Create("Lamp");
  auto* light = lamp->AddComponent<Engine::Light>();
  light->intensity = 0.5f;
  Vantiry::AbsTweener* tween = Vantiry::TweenLight::Begin(lamp, 0.5f, 1.5f);
  ASSERT_NE(tween, nullptr);
  // A quarter second is half of the duration, so the intensity should be near 1.0, midway between
  // the light's own 0.5 and the target 1.5. The tween starts from the current intensity, since
  // Begin takes only the duration and the target.
  Frames(15);
  EXPECT_GT(light->intensity, 0.7f);
  EXPECT_LT(light->intensity, 1.3f);
  Frames(30);
  EXPECT_FLOAT_EQ(light->intensity, 1.5f);

  Engine::GameObject* dark = Engine::GameObject::Create("Dark");
  // Begin on an object without a Light must neither fail nor add one.
  Vantiry::TweenLight::Begin(dark, 0, 2);
  EXPECT_EQ(dark->GetComponent<Engine::Light>(), nullptr);
}

}  // namespace
