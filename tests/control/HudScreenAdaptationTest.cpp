/*
 * Drives the components that fit HUD objects to the screen, checking scale, position, full-screen
 * growth and text height against numbers worked out by hand. Each test fixes a screen size, builds
 * an object, lets a few frames run so the component acts by itself, then reads the transform back.
 * Most of these components work once and then remove themselves, so the tests check that they are
 * gone too. Screen size and language are shared state and have to be set before the frames run.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "config/Constants.h"
#include "control/AbstractScreenPlacement.h"
#include "control/AjustTextPosition.h"
#include "control/AjustTransform.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UIScreenPlacement.h"
#include "platform/ui/UIWidget.h"

namespace ControlTest {
namespace {

using Engine::GameObject;

class ScreenAdaptationTest : public HudFixture {
 protected:
  void TearDown() override {
    // The language is a global that the text test changes; left as it was, it would leak into
    // whichever test runs next.
    Constants::LANGUAGE = Constants::LANGUAGES::ENGLISH;
    HudFixture::TearDown();
  }
  // Created inactive so that a test can add a component and fill in its fields before the first
  // frame in which it acts; the test then wakes it with SetActive(true).
  static GameObject* Sleeping(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  // An orthographic camera whose world is the screen's pixels, origin at the bottom left.
  static Engine::Camera* PixelCamera() {
    auto* camera = GameObject::Create("GUICamera")->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // This is half the view's height: 360 up and down from y 360 covers 0 to 720, and on a 1280 by
    // 720 screen x runs from 0 to 1280.
    camera->orthographicSize = 360;
    camera->transform()->SetPosition({640, 360, -10});
    return camera;
  }
};

TEST_F(ScreenAdaptationTest, AutoScaleFollowsTheScreenHeightOnce) {
  struct Case {
    int height;
    // The 0.85 damping starts strictly above 640: 640 gives 1, while 641 drops to about 0.851. At
    // 1080 the factor is about 1.434.
    float factor;
  } cases[] = {{639, 639.0f / 640}, {640, 1}, {641, 641.0f / 640 * 0.85f}, {1080, 1080.0f / 640 * 0.85f}};
  for (const Case& c : cases) {
    SetScreen(1280, c.height);
    GameObject* object = Sleeping("Scaled");
    object->transform()->SetLocalScale({2, 3, 4});
    object->AddComponent<AbstractScreenPlacement>()->AutoScale = true;
    object->SetActive(true);
    // The second frame would expose a repeated scaling: at height 1080, x should be about 2.87,
    // but scaling twice would make it about 4.11.
    Frames(2);
    const Engine::Vector3 scale = object->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 2 * c.factor) << c.height;
    EXPECT_FLOAT_EQ(scale.y, 3 * c.factor) << c.height;
    EXPECT_FLOAT_EQ(scale.z, 4) << c.height;
    EXPECT_EQ(object->GetComponent<AbstractScreenPlacement>(), nullptr) << "gone after its first frame";
  }
}

TEST_F(ScreenAdaptationTest, PositionIsAFractionOfTheScreenCountedDownFromTheTop) {
  GameObject* object = Sleeping("Placed");
  auto* placement = object->AddComponent<AbstractScreenPlacement>();
  placement->AdjustPosition = true;
  placement->AbstractPosition = {0.5f, 0.25f, 1};
  placement->horizontalAlignment = HorizontalAlignment::LEFT;
  placement->verticalAlignment = VerticalAlignment::TOP;
  placement->InvokeDestroy = true;
  object->SetActive(true);
  Frames(1);
  auto* screen = object->GetComponent<Engine::UIScreenPlacement>();
  ASSERT_NE(screen, nullptr);
  // Half of 1280 is 640 and a quarter of 720 is 180, negative because it counts down from the top
  // edge; in world height that is 720 - 180 = 540.
  EXPECT_EQ(screen->screenPos, Engine::Vector3(640, -180, 1));
  EXPECT_EQ(object->transform()->position(), Engine::Vector3(640, 540, 1));
  // With InvokeDestroy set, both placement components are still there after the first frame and go
  // within this wait.
  Seconds(0.3f);
  EXPECT_EQ(object->GetComponent<AbstractScreenPlacement>(), nullptr);
  EXPECT_EQ(object->GetComponent<Engine::UIScreenPlacement>(), nullptr);
}

TEST_F(ScreenAdaptationTest, FullScreenGrowthCoversTheScreenOrGivesUp) {
  Engine::Camera* camera = PixelCamera();
  auto grow = [&](Engine::Vector3 at) {
    GameObject* object = Sleeping("Backdrop");
    object->transform()->SetPosition(at);
    object->AddComponent<Engine::UIWidget>();
    object->AddComponent<Engine::BoxCollider>()->size = {200, 200, 1};
    auto* placement = object->AddComponent<AbstractScreenPlacement>();
    placement->FullScreen = true;
    placement->GUICamera = camera;
    object->SetActive(true);
    Frames(2);
    return object;
  };
  GameObject* covers = grow({640, 360, 0});
  // The 200-unit box needs 1280 / 200 = 6.4 across and 720 / 200 = 3.6 up, each axis growing on
  // its own. The tolerance allows one growth step of 0.05 of overshoot.
  EXPECT_NEAR(covers->transform()->localScale().x, 6.4f, 0.051f);
  EXPECT_NEAR(covers->transform()->localScale().y, 3.6f, 0.051f);
  EXPECT_EQ(covers->GetComponent<Engine::BoxCollider>(), nullptr);

  // Must exist before the object grows, since the message is logged during the frames run inside
  // grow.
  Engine::LogCapture log;
  GameObject* never = grow({-1e6f, -1e6f, 0});  // no growth within bounds reaches the screen's edges
  EXPECT_TRUE(log.Contains("still short of the screen after 400 growth steps"));
  // All 400 steps were spent: 1 + 400 * 0.05 = 21, a box only 4200 wide, a million units from the
  // screen.
  EXPECT_NEAR(never->transform()->localScale().x, 1 + 400 * 0.05f, 0.01f);
}

TEST_F(ScreenAdaptationTest, TransformAppliesOnTheHeightClassesItsFlagsCover) {
  // One bit per flag, so a row can hold the set of flags that apply and the loop can visit each by
  // shifting.
  enum Flag { HVGA = 1, WVGA = 2, DOUBLE_HVGA = 4, XGA = 8, XXGA = 16 };
  struct Case {
    int height;
    int appliesWith;  // the flags that each alone make it apply
  } cases[] = {{480, HVGA | WVGA | DOUBLE_HVGA | XGA},
               {549, HVGA | WVGA | DOUBLE_HVGA | XGA},
               {550, WVGA | DOUBLE_HVGA | XGA},
               {720, DOUBLE_HVGA | XGA},
               {1080, XGA},
               {1200, XXGA},
               {2160, XXGA}};
  for (const Case& c : cases) {
    // One flag is set at a time, so a flag that wrongly applies cannot hide behind another. At
    // 720, for example, HVGA and WVGA must each fail alone while DOUBLE_HVGA and XGA each pass.
    for (int flag = HVGA; flag <= XXGA; flag <<= 1) {
      AjustTransformTarget target;
      target.HVGA = flag == HVGA;
      target.WVGA = flag == WVGA;
      target.DOUBLE_HVGA = flag == DOUBLE_HVGA;
      target.XGA = flag == XGA;
      target.XXGA = flag == XXGA;
      EXPECT_EQ(target.AppliesAt(c.height), (c.appliesWith & flag) != 0) << c.height << " flag " << flag;
    }
  }
  // The same rule through the live component: XGA alone covers 1080, so the target position is
  // applied and the component removes itself.
  SetScreen(1920, 1080);
  GameObject* object = Sleeping("Moved");
  auto* adjust = object->AddComponent<AjustTransform>();
  adjust->m_target = {3, 4, 5};
  adjust->m_resTarget.XGA = true;
  object->SetActive(true);
  Frames(2);
  EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3(3, 4, 5));
  EXPECT_EQ(object->GetComponent<AjustTransform>(), nullptr);
}

TEST_F(ScreenAdaptationTest, TextRisesOnTallScreensByLanguage) {
  struct Case {
    int height;
    Constants::LANGUAGES language;
    // The text starts at 0.25. From a height of 800 it ends at 1 in Japanese and 0.75 in English;
    // at 799 it stays put even in Japanese.
    float y;
  } cases[] = {{800, Constants::LANGUAGES::JAPANESE, 1},
               {800, Constants::LANGUAGES::ENGLISH, 0.75f},
               {799, Constants::LANGUAGES::JAPANESE, 0.25f}};
  for (const Case& c : cases) {
    SetScreen(1280, c.height);
    Constants::LANGUAGE = c.language;
    GameObject* text = GameObject::Create("Text");
    text->transform()->SetLocalPosition({2, 0.25f, 3});
    auto* adjust = text->AddComponent<AjustTextPosition>();
    Frames(1);
    EXPECT_EQ(text->transform()->localPosition(), Engine::Vector3(2, c.y, 3)) << c.height;
    // Unlike the placement components, this one stays on its object and only switches itself off,
    // even when the text was not moved.
    EXPECT_FALSE(adjust->enabled());
  }
}

}  // namespace
}  // namespace ControlTest
