/*
 * Drives health bars through the HealthManager of the unit that owns them and checks what the bar
 * then shows: fill, level, side sprite, visibility and place on screen. A test makes a unit with a
 * bar, pushes health into it, runs frames where the result needs them, and reads the bar back
 * through BarOf. Placement is checked against the main camera's own projection of a point offSetY
 * above the unit. The static bar switch, the headless flag and the main camera are shared beyond a
 * single bar, so a change to one carries on until it is set back.
 */
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "control/NGHealthBar.h"
#include "platform/base/Application.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UISprite.h"
#include "units/HealthManager.h"

namespace ControlTest {
namespace {

class NGHealthBarTest : public HudFixture {
 protected:
  // The unit must carry a HealthManager, as it is used without a check. The cast gives null when
  // the manager holds no bar or one of another type, which the first test rules out before it goes
  // on.
  NGHealthBar* BarOf(Engine::GameObject* unit) {
    return dynamic_cast<NGHealthBar*>(unit->GetComponent<HealthManager>()->healthBarNG.get());
  }
  // A bar's side is read from the sprite name of its slider's foreground.
  std::string FillSprite(NGHealthBar* bar) {
    return bar->m_slider->foregroundWidget->GetComponent<Engine::UISprite>()->spriteName();
  }
};

TEST_F(NGHealthBarTest, OwnerMakesTheBarUnderTheOverlayRootAndPushesItsValues) {
  auto* unit = UnitWithBar("Hero", "BlueSide", "HUD/HeroHealthBar");
  NGHealthBar* bar = BarOf(unit);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->transform()->parent(), coins->transform());
  auto* health = unit->GetComponent<HealthManager>();
  // No frame runs between these calls and the checks, so the values must reach the bar at once:
  // 100 of 400 gives a slider value of 0.25.
  health->StartHealth(400);
  health->SetHp(100);
  health->UpdateLevel(7);
  EXPECT_EQ(bar->target(), unit->transform());
  EXPECT_FLOAT_EQ(bar->m_slider->value(), 0.25f);
  EXPECT_EQ(bar->levelText(), "7");
  EXPECT_TRUE(bar->visible());
}

TEST_F(NGHealthBarTest, NarrowScreensShrinkTheBar) {
  // 600 and 601 pin the edge: a width of exactly 600 still shrinks to 0.8, one pixel more keeps
  // full scale.
  struct Case {
    int width;
    float scale;
  } cases[] = {{600, 0.8f}, {540, 0.8f}, {601, 1.0f}, {1280, 1.0f}};
  for (const Case& c : cases) {
    // Set before the unit is made, so the new bar meets this width from its start.
    SetScreen(c.width, 400);
    auto* unit = UnitWithBar("Hero", "BlueSide", "HUD/HeroHealthBar");
    unit->GetComponent<HealthManager>()->StartHealth(100);
    EXPECT_FLOAT_EQ(BarOf(unit)->transform()->localScale().x, c.scale) << c.width;
  }
}

TEST_F(NGHealthBarTest, SideFollowsTheLayerOrTheRedMinionsName) {
  // Hero rows show the layer deciding, and RedStructures counts as red as well as RedSide. On
  // Default the layer names no side, so MinionRed turns red by name while MinionBlue stays blue.
  struct Case {
    const char* name;
    const char* layer;
    const char* sprite;
  } cases[] = {{"Hero", "BlueSide", "HealthBarBlue"},
               {"Hero", "RedSide", "HealthBarRed"},
               {"Tower", "RedStructures", "HealthBarRed"},
               {"MinionRed", "Default", "HealthBarRed"},
               {"MinionBlue", "Default", "HealthBarBlue"}};
  for (const Case& c : cases) {
    auto* unit = UnitWithBar(c.name, c.layer, "HUD/MinionHealthBar");
    unit->GetComponent<HealthManager>()->StartHealth(100);
    EXPECT_EQ(FillSprite(BarOf(unit)), c.sprite) << c.name << " on " << c.layer;
  }
}

TEST_F(NGHealthBarTest, RoleIndicatorColourFollowsTheMultiplier) {
  auto* unit = UnitWithBar("Hero", "RedSide", "HUD/HeroHealthBar");
  NGHealthBar* bar = BarOf(unit);
  Engine::UISprite* circle = bar->circleWidget();
  ASSERT_NE(circle, nullptr);
  // Only exactly 1 is neutral: a step of 0.0001 either way already changes the colour. An empty
  // multiplier has no colour and switches the circle's object off.
  struct Case {
    std::optional<float> multiplier;
    std::optional<Engine::Color> color;
  } cases[] = {{1.0f, NGHealthBar::NEUTRAL_COLOR},
               {1.0001f, NGHealthBar::BUFF_COLOR},
               {0.9999f, NGHealthBar::DANGER_COLOR},
               {std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    bar->UpdateRoleIndicator(c.multiplier);
    EXPECT_EQ(circle->gameObject()->activeSelf(), c.color.has_value());
    if (c.color) {
      EXPECT_EQ(circle->color(), *c.color);
    }
  }
}

TEST_F(NGHealthBarTest, StaticSwitchHidesLivingBarsAndADeadBarStaysHidden) {
  auto* alive = UnitWithBar("Alive", "BlueSide", "HUD/HeroHealthBar");
  auto* fallen = UnitWithBar("Fallen", "RedSide", "HUD/HeroHealthBar");
  alive->GetComponent<HealthManager>()->StartHealth(100);
  fallen->GetComponent<HealthManager>()->StartHealth(100);
  // One static flag covers both bars, and takes effect when the next frame runs.
  NGHealthBar::deactiveBar = true;
  Frames(1);
  EXPECT_FALSE(BarOf(alive)->visible());
  // Hidden while the switch already hides everything, so that lifting the switch must tell the two
  // reasons apart: the living bar returns, this one stays hidden until ShowHealthBar, which works
  // without another frame.
  fallen->GetComponent<HealthManager>()->HideHealthBar();
  NGHealthBar::deactiveBar = false;
  Frames(2);
  EXPECT_TRUE(BarOf(alive)->visible());
  EXPECT_FALSE(BarOf(fallen)->visible());
  fallen->GetComponent<HealthManager>()->ShowHealthBar();
  EXPECT_TRUE(BarOf(fallen)->visible());
}

TEST_F(NGHealthBarTest, BarFollowsItsUnitOnScreenAndGoesTheFrameAfterIt) {
  auto* unit = UnitWithBar("Hero", "BlueSide", "HUD/HeroHealthBar", {2, 0, 3});
  unit->GetComponent<HealthManager>()->StartHealth(100);
  // Held by Ref because the bar is destroyed during the test; the Ref then reads as false, where a
  // plain pointer would dangle.
  Engine::Ref<NGHealthBar> bar = BarOf(unit);
  Frames(1);
  const Engine::Vector3 screen = Engine::Camera::main()->WorldToScreenPoint({2, bar->offSetY, 3});
  EXPECT_NEAR(bar->transform()->position().x, screen.x, 0.5f);
  EXPECT_NEAR(bar->transform()->position().y, screen.y, 0.5f);
  EXPECT_FLOAT_EQ(bar->transform()->localPosition().z, 0);
  Engine::Object::Destroy(unit);
  // Two frames leave room for the unit to go first and its bar on the frame after.
  Frames(2);
  EXPECT_FALSE(bar);
}

// Headless, nobody sees where a bar stands, so its placement is only noted until someone looks;
// everything else the game reads of it stays as in a window: the static switch, a dead unit's hidden
// bar, and the bar going with its unit.
TEST_F(NGHealthBarTest, HeadlessBarsKeepTheirStateAndGoWithTheirUnit) {
  // Scope guard: headless mode ends with the loop pass that made it, so the window setting is back
  // before the next one.
  struct Headless {
    explicit Headless(bool on) { Engine::Application::SetHeadless(on); }
    ~Headless() { Engine::Application::SetHeadless(false); }
  };
  for (const bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    const Headless run(headless);
    auto* alive = UnitWithBar("Alive", "BlueSide", "HUD/HeroHealthBar", {2, 0, 3});
    auto* fallen = UnitWithBar("Fallen", "RedSide", "HUD/HeroHealthBar", {-2, 0, 1});
    alive->GetComponent<HealthManager>()->StartHealth(100);
    fallen->GetComponent<HealthManager>()->StartHealth(100);
    Engine::Ref<NGHealthBar> bar = BarOf(alive);
    NGHealthBar::deactiveBar = true;
    Frames(1);
    EXPECT_FALSE(bar->visible());
    fallen->GetComponent<HealthManager>()->HideHealthBar();
    NGHealthBar::deactiveBar = false;
    Frames(2);
    EXPECT_TRUE(bar->visible());
    EXPECT_FALSE(BarOf(fallen)->visible());
    Engine::Camera* camera = Engine::Camera::main();
    // The camera is moved for one frame only and put back before PlaceNoted. The expected point is
    // taken while it is moved, so a headless note must hold the placement of its frame, not one
    // worked out when someone looks. In a window, PlaceNoted must leave the bar where that frame
    // put it.
    camera->transform()->SetPosition(camera->transform()->position() + Engine::Vector3(1, 0, 0));
    const Engine::Vector3 screen = camera->WorldToScreenPoint({2, bar->offSetY, 3});
    Frames(1);
    camera->transform()->SetPosition(camera->transform()->position() - Engine::Vector3(1, 0, 0));
    HudOverlay::PlaceNoted();
    EXPECT_NEAR(bar->transform()->position().x, screen.x, 0.5f);
    EXPECT_NEAR(bar->transform()->position().y, screen.y, 0.5f);
    Engine::Object::Destroy(alive);
    Engine::Object::Destroy(fallen);
    Frames(2);
    EXPECT_FALSE(bar);
  }
}

// Headless, a bar keeps one note that each frame rewrites. Notes forgotten (a new start) or made
// (someone looked) are taken again the next time the bar moves, and only the last one counts.
TEST_F(NGHealthBarTest, HeadlessNotesAreTakenAgainAfterTheyAreMadeOrForgotten) {
  Engine::Application::SetHeadless(true);
  auto* unit = UnitWithBar("Hero", "BlueSide", "HUD/HeroHealthBar", {2, 0, 3});
  unit->GetComponent<HealthManager>()->StartHealth(100);
  NGHealthBar* bar = BarOf(unit);
  Engine::Camera* camera = Engine::Camera::main();
  struct Case {
    const char* before;
    std::function<void()> apply;
    // Where the unit stands at the last frame before the look, and so the only place the bar may
    // end up.
    Engine::Vector3 unitAt;
  };
  const Case cases[] = {
      {"first note", [] {}, {2, 0, 3}},
      {"notes made", [] { HudOverlay::PlaceNoted(); }, {-3, 0, 1}},
      {"notes forgotten", [] { HudOverlay::ForgetNoted(); }, {4, 0, -2}},
      {"moved twice", [&] { unit->transform()->SetPosition({9, 0, 9}); Frames(1); }, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // Gives the bar a note from the old position first, so that apply has one to make or forget.
    Frames(1);
    c.apply();
    unit->transform()->SetPosition(c.unitAt);
    Frames(1);
    // For "moved twice" the frames noted {9, 0, 9} and then {1, 0, 1}; the bar must land by the
    // second.
    HudOverlay::PlaceNoted();
    const Engine::Vector3 screen = camera->WorldToScreenPoint(c.unitAt + Engine::Vector3(0, bar->offSetY, 0));
    EXPECT_NEAR(bar->transform()->position().x, screen.x, 0.5f);
    EXPECT_NEAR(bar->transform()->position().y, screen.y, 0.5f);
  }
  Engine::Application::SetHeadless(false);
}

// Kept from frame to frame, the placement must still follow whatever moves the bar off its unit:
// the unit, the camera, its lens (changed, and back to a view placed in before), the bar's parent,
// and the bar itself moved by someone else.
TEST_F(NGHealthBarTest, BarIsPlacedAgainAfterAnythingItHangsOnMoves) {
  struct Headless {
    explicit Headless(bool on) { Engine::Application::SetHeadless(on); }
    ~Headless() { Engine::Application::SetHeadless(false); }
  };
  Engine::Camera* camera = Engine::Camera::main();
  // Read once before any case changes it, so "lens back" restores exactly the view used earlier.
  const float lens = camera->fieldOfView;
  for (const bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    const Headless run(headless);
    auto* unit = UnitWithBar("Hero", "BlueSide", "HUD/HeroHealthBar", {2, 0, 3});
    unit->GetComponent<HealthManager>()->StartHealth(100);
    NGHealthBar* bar = BarOf(unit);
    struct Case {
      const char* move;
      std::function<void()> apply;
    };
    // The cases build on each other and nothing is reset between them, so their order matters:
    // "lens back" needs "lens" before it. The last one moves the bar alone, with unit and camera
    // still, and its z of 7 makes the later check for 0 mean something.
    const Case cases[] = {
        {"nothing", [] {}},
        {"unit", [&] { unit->transform()->SetPosition({-3, 0, 1}); }},
        {"camera", [&] { camera->transform()->SetPosition(camera->transform()->position() + Engine::Vector3(1, 0, 0)); }},
        {"lens", [&] { camera->fieldOfView = lens * 0.5f; }},
        {"lens back", [&] { camera->fieldOfView = lens; }},
        {"parent", [&] { bar->transform()->parent()->SetLocalPosition({40, -30, 0}); }},
        {"bar", [&] { bar->transform()->SetLocalPosition({7, 7, 7}); }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.move);
      c.apply();
      Frames(1);
      // Headless, the frame only notes the place, so the position can be read after this call; in
      // a window the frame has already set it.
      if (headless) HudOverlay::PlaceNoted();
      // Worked out from the unit and camera as they stand now, so moves left over from earlier
      // cases are already counted in.
      const Engine::Vector3 screen =
          camera->WorldToScreenPoint(unit->transform()->position() + Engine::Vector3(0, bar->offSetY, 0));
      EXPECT_NEAR(bar->transform()->position().x, screen.x, 0.5f);
      EXPECT_NEAR(bar->transform()->position().y, screen.y, 0.5f);
      EXPECT_FLOAT_EQ(bar->transform()->localPosition().z, 0);
    }
    Engine::Object::Destroy(unit);
    Frames(1);
  }
}

}  // namespace
}  // namespace ControlTest
