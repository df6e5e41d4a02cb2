/*
 * Follows a world-space HealthBar through the HealthManager that owns it: the share it shows, its
 * hiding and showing, its end and its size on narrow screens. The tests call the manager and read
 * the result from the bar. The fixture supplies a main camera, and frames are stepped where the
 * bar has to react by itself.
 */
#include <gtest/gtest.h>

#include "UnitsTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "units/HealthBar.h"
#include "units/HealthManager.h"

namespace UnitsTest {
namespace {

class HealthBarTest : public UnitsFixture {
 protected:
  void SetUp() override {
    UnitsFixture::SetUp();
    auto* camera = Engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    camera->transform()->SetPosition({0, 10, -10});
  }
  // A unit whose health manager owns a world-space bar with one renderer.
  HealthManager* UnitWithBar(HealthBar*& bar) {
    auto* unit = Engine::GameObject::Create("unit");
    auto* manager = unit->AddComponent<HealthManager>();
    auto* barObject = Engine::GameObject::Create("bar");
    barObject->AddComponent<Engine::MeshRenderer>();
    bar = barObject->AddComponent<HealthBar>();
    manager->healthBar = bar;
    return manager;
  }
};

TEST_F(HealthBarTest, BarShowsTheShareOfTheMaximum) {
  HealthBar* bar = nullptr;
  auto* manager = UnitWithBar(bar);
  manager->StartHealth(400);
  manager->SetHp(0);
  EXPECT_EQ(manager->barValue, 0);
  EXPECT_EQ(bar->value, 0);
  // Starting again refills an emptied bar, here from 0 back to the full share of 1.
  manager->StartHealth(500);
  EXPECT_EQ(bar->value, 1);
  manager->UpdateLevel(7);
  EXPECT_EQ(manager->levelText, "7");
}

TEST_F(HealthBarTest, DeadBarStaysHiddenAndABarWithoutItsUnitGoes) {
  HealthBar* bar = nullptr;
  auto* manager = UnitWithBar(bar);
  manager->StartHealth(100);
  Frames(1);
  EXPECT_TRUE(bar->firstRendererEnabled());
  manager->HideHealthBar();
  // Two frames pass so that the bar's own update gets the chance to switch the renderer back on;
  // it must not.
  Frames(2);
  EXPECT_FALSE(bar->firstRendererEnabled());
  manager->ShowHealthBar();
  EXPECT_TRUE(bar->firstRendererEnabled());
  // The reference turns empty once the bar is destroyed. As the bar is no child of the unit, it
  // has to notice the loss itself, hence the frames.
  Engine::Ref<HealthBar> handle(bar);
  Engine::Object::Destroy(manager->gameObject());
  Frames(3);
  EXPECT_FALSE(handle);
}

TEST_F(HealthBarTest, NarrowScreensDrawTheBarSmaller) {
  // The screen size is static, so it is saved here and put back at the end for later tests.
  const auto size = Engine::Camera::screenSize();
  Engine::Camera::SetScreenSize({540, 960});
  HealthBar* bar = nullptr;
  UnitWithBar(bar)->StartHealth(100);
  EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.8f);
  Engine::Camera::SetScreenSize(size);
}

}  // namespace
}  // namespace UnitsTest
