/*
 * Builds whole render frames and picks the health bar quads out of them, to check where bars hang,
 * how they are coloured and sized, and when they vanish. The fixture sets up a main camera looking
 * down on the scene, and MakeBarUnit adds units that carry just a HealthManager. Each call of
 * BarQuads gathers a new frame, so a change to a unit shows in the next call. Quads come in a
 * fixed order, background, fill, sheen, then level badge and digits, and the tests index them by
 * it. The last case runs a full scene with both sides fighting.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UnitsTestSupport.h"
#include "platform/base/Log.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/SceneFrameBuilder.h"
#include "units/HealthBar.h"
#include "units/HealthBarPainter.h"
#include "units/HealthManager.h"

namespace UnitsTest {
namespace {

// At this size the screen scale is 1, so expected widths such as the 30 of a full bar are plain
// pixels.
constexpr Engine::Vector2Int kScreen{1280, 720};

bool SameColor(const Engine::Color& a, const Engine::Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

// Takes corners 0 and 2 as opposite corners of an upright rectangle, with corner 0 holding the
// smaller x and y; otherwise width or height would come out negative.
Engine::Rect RectOf(const Engine::QuadItem& quad) {
  return {quad.corners[0].x, quad.corners[0].y, quad.corners[2].x - quad.corners[0].x,
          quad.corners[2].y - quad.corners[0].y};
}

class HealthBarPainterTest : public UnitsFixture {
 protected:
  void SetUp() override {
    UnitsFixture::SetUp();
    Engine::Camera::SetScreenSize(kScreen);
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera_ = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->SetPosition({0, 12, -10});
    cameraObject->transform()->SetRotation(Engine::Quaternion::Euler(50, 0, 0));
  }

  // Name, tag and layer are set before the manager is added and started, because the bar's side
  // and its level badge depend on them. StartHealth(200) makes 200 the full bar, so SetHp(50)
  // means a quarter.
  HealthManager* MakeBarUnit(const std::string& name, const std::string& tag, const std::string& layer,
                             Engine::Vector3 at = {}) {
    auto* unit = Engine::GameObject::Create(name);
    unit->SetTag(tag);
    unit->SetLayer(Engine::LayerMask::NameToLayer(layer));
    unit->transform()->SetPosition(at);
    auto* manager = unit->AddComponent<HealthManager>();
    manager->StartHealth(200);
    return manager;
  }

  // The bar quads of a whole frame, as the render system gathers it.
  std::vector<Engine::QuadItem> BarQuads() {
    Engine::RenderFrame frame;
    Engine::SceneFrameBuilder builder;
    builder.Build(frame, kScreen);
    const int layer = Engine::LayerMask::NameToLayer("TransparentFX");
    std::vector<Engine::QuadItem> quads;
    // The frame holds the quads of everything drawn; bars are told apart by the TransparentFX
    // layer together with screen space.
    std::copy_if(frame.quads.begin(), frame.quads.end(), std::back_inserter(quads),
                 [&](const Engine::QuadItem& q) { return q.layer == layer && q.screenSpace; });
    return quads;
  }

  Engine::Camera* camera_ = nullptr;
};

TEST_F(HealthBarPainterTest, BarHangsAboveTheAnchorAndFollowsTheUnit) {
  auto* manager = MakeBarUnit("unit", "Minion", "BlueSide", {1, 0, 2});
  for (const Engine::Vector3 at : {Engine::Vector3{1, 0, 2}, Engine::Vector3{-3, 0, 5}}) {
    manager->transform()->SetPosition(at);
    // Projects the same world point the bar should hang from, offSetY above the unit, so the
    // comparison is made in pixels.
    const Engine::Vector3 anchor = camera_->WorldToScreenPoint(at + Engine::Vector3::up() * manager->offSetY);
    const auto quads = BarQuads();
    ASSERT_EQ(quads.size(), 3u);  // background, fill, sheen
    const Engine::Rect back = RectOf(quads[0]);
    EXPECT_NEAR(back.x + back.width / 2, anchor.x, 1.0f);
    EXPECT_NEAR(back.y, anchor.y + HealthBarPainter::kLift, 1.0f);
    EXPECT_NEAR(RectOf(quads[1]).width, 30, 0.5f);
  }
}

TEST_F(HealthBarPainterTest, AnchorIsTheTopPivotOrTheTopOfTheGraphics) {
  auto* unit = MakeUnit("hero", "Hero", "BlueSide");
  // Added before AwakeCharacter; the assertion further down confirms that the unit then holds a
  // health manager.
  unit->gameObject()->AddComponent<HealthManager>();
  unit->AwakeCharacter();
  auto* pivot = Engine::GameObject::Create("PivotTop");
  // With false the pivot keeps its local pose under the unit, so with the unit at height 0 its
  // world height is the local 2.6.
  pivot->transform()->SetParent(unit->transform(), false);
  pivot->transform()->SetLocalPosition({0, 2.6f, 0});
  unit->PivotTop = pivot->transform();
  ASSERT_TRUE(unit->healthManager);
  EXPECT_FLOAT_EQ(unit->healthManager->BarAnchor().y, 2.6f);
  unit->PivotTop = nullptr;
  // Without a pivot the anchor falls back to one unit above this unit's position.
  EXPECT_FLOAT_EQ(unit->healthManager->BarAnchor().y, unit->transform()->position().y + 1);
}

TEST_F(HealthBarPainterTest, FillColourFollowsTheSide) {
  struct Case {
    const char* name;
    const char* layer;
    HealthBarSide side;
  };
  // The side or structure layer decides the side; on the Default layer the name does, so
  // "MinionRed" counts as red.
  const Case cases[] = {{"unit", "BlueSide", HealthBarSide::Blue},
                        {"unit", "BlueStructures", HealthBarSide::Blue},
                        {"unit", "RedSide", HealthBarSide::Red},
                        {"unit", "RedStructures", HealthBarSide::Red},
                        {"MinionRed", "Default", HealthBarSide::Red},
                        {"MinionBlue", "Default", HealthBarSide::Blue}};
  for (const Case& c : cases) {
    auto* manager = MakeBarUnit(c.name, "Minion", c.layer);
    EXPECT_EQ(manager->side(), c.side) << c.name << " on " << c.layer;
    const auto quads = BarQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_TRUE(SameColor(quads[1].colors[0], HealthBarPainter::FillColor(c.side))) << c.name << " on " << c.layer;
    // Removed before the next case, since BarQuads sees all bars in the scene and three quads are
    // expected from one unit.
    Engine::Object::DestroyImmediate(manager->gameObject());
  }
  EXPECT_FALSE(SameColor(HealthBarPainter::kBlueFill, HealthBarPainter::kRedFill));
}

TEST_F(HealthBarPainterTest, FillShrinksWithHitPointsAndOnlyHeroesShowTheirLevel) {
  auto* minion = MakeBarUnit("minion", "Minion", "RedSide");
  // A level on a minion must add no quads, which the count of three below confirms.
  minion->UpdateLevel(4);
  minion->SetHp(50);
  auto quads = BarQuads();
  ASSERT_EQ(quads.size(), 3u);
  // 50 of 200 hit points is a quarter, so the fill is 7.5 pixels wide.
  EXPECT_NEAR(RectOf(quads[1]).width, 30 * 0.25f, 0.5f);
  minion->SetHp(0);
  EXPECT_EQ(BarQuads().size(), 1u);  // an empty bar keeps its background
  // Negative hit points draw the same as zero: fill and sheen are dropped and no quad of negative
  // width appears.
  minion->SetHp(-40);
  EXPECT_EQ(BarQuads().size(), 1u);
  Engine::Object::DestroyImmediate(minion->gameObject());

  auto* hero = MakeBarUnit("hero", "Hero", "BlueSide");
  hero->UpdateLevel(12);
  quads = BarQuads();
  // Bar (3), badge (1) and the lit cells of "1" (8) and "2" (11).
  ASSERT_EQ(quads.size(), 3u + 1u + 8u + 11u);
  // Quads 0 to 2 are the bar, 3 is the badge and 4 is the first lit cell of the digits. The badge
  // must end at or before the bar's left edge.
  const Engine::Rect back = RectOf(quads[0]), badge = RectOf(quads[3]);
  EXPECT_LE(badge.xMax(), back.x);
  EXPECT_TRUE(SameColor(quads[4].colors[0], HealthBarPainter::kLevelText));
}

TEST_F(HealthBarPainterTest, HiddenBarsDrawNothing) {
  auto* manager = MakeBarUnit("unit", "Minion", "BlueSide");
  ASSERT_EQ(BarQuads().size(), 3u);

  manager->HideHealthBar();
  EXPECT_TRUE(BarQuads().empty()) << "dead";
  manager->ShowHealthBar();
  EXPECT_EQ(BarQuads().size(), 3u);

  // This switch is static and shared by all bars, so it has to be turned back before the next
  // check.
  HealthBar::deactiveBar = true;
  EXPECT_TRUE(BarQuads().empty()) << "switched off";
  HealthBar::deactiveBar = false;

  manager->SetEnabled(false);
  EXPECT_TRUE(BarQuads().empty()) << "disabled";
  manager->SetEnabled(true);

  // The camera stands at height 12 and z -10, pitched down by 50 degrees. The unit's depth along
  // its view is about 12 * 0.77 - 20 * 0.64 = -3.7, which is behind it.
  manager->transform()->SetPosition({0, 0, -30});
  EXPECT_TRUE(BarQuads().empty()) << "behind the camera";
  manager->transform()->SetPosition({0, 0, 0});

  auto* fresh = Engine::GameObject::Create("fresh")->AddComponent<HealthManager>();
  // The three quads belong to the first unit alone.
  EXPECT_EQ(BarQuads().size(), 3u) << "a bar that was never started is not drawn";

  auto* ownBar = Engine::GameObject::Create("bar")->AddComponent<HealthBar>();
  manager->healthBar = ownBar;
  EXPECT_TRUE(BarQuads().empty()) << "a unit with a world-space bar draws that one";

  Engine::Object::DestroyImmediate(fresh->gameObject());
  Engine::Object::DestroyImmediate(manager->gameObject());
  // With both health managers destroyed the painter must have detached, even though the separate
  // HealthBar was not destroyed here.
  EXPECT_FALSE(HealthBarPainter::attached());
}

TEST_F(HealthBarPainterTest, BarsScaleWithTheScreen) {
  // The scale is the height over 720, so 1080 gives 1.5. It does not fall below 0.5 before narrow
  // screens take a further 0.8: 320 by 180 gives 0.25, raised to 0.5, then 0.4.
  EXPECT_FLOAT_EQ(HealthBarPainter::ScreenScale({1280, 720}), 1.0f);
  EXPECT_FLOAT_EQ(HealthBarPainter::ScreenScale({1920, 1080}), 1.5f);
  EXPECT_FLOAT_EQ(HealthBarPainter::ScreenScale({540, 960}), 960 / 720.0f * 0.8f);
  EXPECT_FLOAT_EQ(HealthBarPainter::ScreenScale({1280, 200}), 0.5f);
  EXPECT_FLOAT_EQ(HealthBarPainter::ScreenScale({320, 180}), 0.4f);
}

TEST_F(HealthBarPainterTest, WatchSceneShowsBothSidesFighting) {
  // Captures from before the load, so errors logged while the scene loads count as well.
  Engine::LogCapture log;
  Engine::SceneManager::LoadScene("UnitsWatchMatch");
  Seconds(8);
  const auto quads = BarQuads();
  int blue = 0, red = 0;
  for (const auto& quad : quads) {
    // A bar with hit points left has one fill quad, so these sums count the visible bars of each
    // side.
    blue += SameColor(quad.colors[0], HealthBarPainter::kBlueFill);
    red += SameColor(quad.colors[0], HealthBarPainter::kRedFill);
  }
  EXPECT_GT(blue, 3);
  EXPECT_GT(red, 3);
  int hurt = 0, units = 0;
  for (auto* unit : Engine::GameObject::FindObjectsOfType<AttributesController>()) {
    ++units;
    // Units without a health manager count towards the total but not as hurt.
    hurt += unit->healthManager && unit->healthManager->barValue < 1;
  }
  EXPECT_GE(units, 20);
  EXPECT_GT(hurt, 2);
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), 0) << log.text();
}

}  // namespace
}  // namespace UnitsTest
