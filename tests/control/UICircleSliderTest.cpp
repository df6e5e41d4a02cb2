/*
 * Checks the round slider by setting the toolkit's last event position and calling the widget's
 * handlers directly, with no real input. A press marks the slider as current and fixes the point
 * that drags are measured from. Each drag then moves the thumb within the radius, updates the
 * value and reports through onChange, and a release clears the current slider.
 */
#include <gtest/gtest.h>

#include "control/UICircleSlider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UICamera.h"
#include "support/GameFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

class UICircleSliderTest : public GameFixture {
 protected:
  // ResizeRadius comes after the collider has its size, because the radius is derived from it. The
  // callback captures the fixture, which counts the reports.
  UICircleSlider* MakeSlider(float width, bool normalize) {
    GameObject* object = GameObject::Create("Stick");
    object->AddComponent<Engine::BoxCollider>()->size = {width, width, 1};
    thumb_ = GameObject::Create("Thumb", object->transform());
    auto* slider = object->AddComponent<UICircleSlider>();
    slider->m_thumb = thumb_;
    slider->m_normalize = normalize;
    slider->m_deadZone = 2;
    slider->ResizeRadius();
    slider->onChange.push_back([this] { ++callbacks_; });
    return slider;
  }
  // The toolkit's last event at a GUI point, then the widget's own handler.
  static void Touch(UICircleSlider& slider, Vector2 at, bool press) {
    // The position must be set before the handler runs. OnDrag gets an empty delta, so the
    // movement can come only from this point.
    Engine::UICamera::lastEventPosition = at;
    if (press) slider.OnPress(true);
    else slider.OnDrag({});
  }
  Vector2 Origin() const { return {0, 0}; }

  GameObject* thumb_ = nullptr;
  int callbacks_ = 0;
};

// A collider 200 wide gives 98, half the width less 2. Changing the type also changes flags:
// JoyStick turns the release reset on, and CircleSlider turns the first-press reposition off.
TEST_F(UICircleSliderTest, RadiusFollowsTheColliderAndTheTypeTurnsOnTheReleaseReset) {
  UICircleSlider* slider = MakeSlider(200, true);
  EXPECT_FLOAT_EQ(slider->radius(), 98);
  slider->m_releaseReset = false;
  slider->SetType(UICircleSlider::UIType::JoyStick);
  EXPECT_TRUE(slider->m_releaseReset);
  slider->m_firstPressReposition = true;
  slider->SetType(UICircleSlider::UIType::CircleSlider);
  EXPECT_FALSE(slider->m_firstPressReposition);
}

TEST_F(UICircleSliderTest, DragClampsToTheCircleAndTheDeadZoneReportsZeroOnce) {
  UICircleSlider* slider = MakeSlider(200, true);
  const Vector2 press = Engine::UICamera::lastEventPosition = Origin();
  Touch(*slider, press, true);
  EXPECT_EQ(UICircleSlider::current(), slider);

  // A drag of 300 is cut back to the radius of 98, which as a normalized value is a length of 1.
  Touch(*slider, press + Vector2{300, 0}, false);
  EXPECT_NEAR(slider->value().magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(thumb_->transform()->localPosition().x, 98, 1e-3f);

  const int before = callbacks_;
  // An offset of 1 is inside the dead zone of 2, so the value drops to zero and is reported once.
  // The next point, about 0.71 out, leaves it at zero and reports nothing.
  Touch(*slider, press + Vector2{1, 0}, false);
  EXPECT_EQ(slider->value().sqrMagnitude(), 0);
  Touch(*slider, press + Vector2{0.5f, 0.5f}, false);
  EXPECT_EQ(callbacks_, before + 1) << "one return to zero, no more inside the dead zone";

  slider->m_releaseReset = true;
  slider->OnPress(false);
  EXPECT_EQ(UICircleSlider::current(), nullptr);
  EXPECT_EQ(slider->value().sqrMagnitude(), 0);
}

// Without normalizing, the value is in GUI units. The drag of 40, 30 is scaled by 0 and 1 to 0,
// 30, which is inside the radius and so not clamped.
TEST_F(UICircleSliderTest, ADragScaleOfZeroAndOneMovesTheThumbOnItsYAxisOnly) {
  UICircleSlider* slider = MakeSlider(200, false);
  slider->m_dragScale = {0, 1};
  Touch(*slider, Origin(), true);
  Touch(*slider, Origin() + Vector2{40, 30}, false);
  EXPECT_NEAR(thumb_->transform()->localPosition().x, 0, 1e-4f);
  EXPECT_NEAR(slider->value().y, 30, 1e-3f);
}

}  // namespace
