/*
 * Sends damage and gold amounts to the HUD and checks what appears on screen: text, colour, arrow,
 * visibility and pool use. Amounts go in through the hooks in UnitServices::hud() or straight into
 * the controller that the fixture holds as coins. Results are read back from its pools, m_damage
 * and m_coinsFX, where an active object marks an entry in use. Entries come free again only as
 * time runs, so a test must advance the clock before it expects one back.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "config/ArenaInfoLoader.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "control/NGDamageFX.h"
#include "platform/base/Log.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "units/UnitServices.h"

namespace ControlTest {
namespace {

using CoinFXControllerTest = HudFixture;

TEST_F(CoinFXControllerTest, NumbersReadAsColourRunsWithTheArrowOfTheFactor) {
  // The sign is not printed for damage: -40 at factor 1.5 reads as 40 in its own colour with the
  // arrow up, and -12 at 0.8 gets the arrow down. A factor of 1 has no arrow, and a positive value
  // gets a green plus.
  struct Case {
    int value;
    float multiplier;
    const char* text;
    bool arrow;
    Engine::Color arrowColor;
    float arrowAngle;
  } cases[] = {{-12, 1.0f, "[FFFFFF]12[-]", false, {}, 0},
               {-12, 0.8f, "[FFD2D2]12[-]", true, NGDamageFX::kDownArrow, -90},
               {-40, 1.5f, "[F2D17C]40[-]", true, NGDamageFX::kUpArrow, 90},
               {7, 1.0f, "[00ff00]+[-][00FF00]7[-]", false, {}, 0}};
  for (const Case& c : cases) {
    UnitServices::hud().damageNumber({0, 0, 0}, c.value, c.multiplier);
    // No time passes between the rows, so the earlier numbers are still in use and the new one is
    // at the back.
    NGDamageFX* number = coins->m_damage.back().get();
    EXPECT_TRUE(number->gameObject()->activeSelf());
    EXPECT_EQ(number->text(), c.text);
    EXPECT_EQ(number->m_sprite->gameObject()->activeSelf(), c.arrow) << c.text;
    if (!c.arrow) continue;
    EXPECT_EQ(number->m_sprite->color(), c.arrowColor);
    // Euler angles are read back here as positive degrees, so a turn of -90 is compared with 270.
    EXPECT_NEAR(number->m_sprite->transform()->localRotation().eulerAngles().z, c.arrowAngle < 0 ? 270 : 90, 0.01f);
  }
}

TEST_F(CoinFXControllerTest, BoxEdgeIsShownAndJustPastItDropped) {
  // The box is given as half sizes around the centre, widened by 1.21: 1280 x 720 gives 774.4 and
  // 435.6. A point exactly on the edge is inside.
  const Engine::Vector2 box = CoinFXController::VisibleBox({1280, 720});
  EXPECT_FLOAT_EQ(box.x, 1280 * 1.21f * 0.5f);
  EXPECT_FLOAT_EQ(box.y, 720 * 1.21f * 0.5f);
  EXPECT_TRUE(coins->InsideBox({box.x, -box.y, 0}));
  EXPECT_FALSE(coins->InsideBox({box.x + 0.01f, 0, 0}));
  EXPECT_FALSE(coins->InsideBox({0, -box.y - 0.01f, 0}));
  // Far off to the side of the camera: the number stays free.
  UnitServices::hud().damageNumber({400, 0, 3}, -5, 1);
  // The pool grew by one entry although the number was dropped. That entry stays inactive and does
  // not raise the count of numbers shown.
  ASSERT_EQ(coins->m_damage.size(), 1u);
  EXPECT_FALSE(coins->m_damage[0]->gameObject()->activeSelf());
  EXPECT_EQ(coins->numbersShown(), 0);
}

TEST_F(CoinFXControllerTest, BoxFollowsTheWindowSize) {
  SetScreen(540, 960);
  // The controller picks up the new window size during a frame.
  Frames(1);
  EXPECT_FLOAT_EQ(coins->m_screenSize.x, 540 * 1.21f * 0.5f);
  EXPECT_FLOAT_EQ(coins->m_screenSize.y, 960 * 1.21f * 0.5f);
}

TEST_F(CoinFXControllerTest, PoolStopsAt255AndNumbersComeBackWhenTheirTweensEnd) {
  // One request more than the pool can hold: the last finds no free entry and shows nothing.
  for (int i = 0; i < 256; ++i) coins->ActivateDamageFX({0, 0, 0}, -1, 1);
  EXPECT_EQ(coins->m_damage.size(), 255u);
  EXPECT_EQ(coins->numbersShown(), 255);
  EXPECT_EQ(coins->NextDamageFX(), nullptr);
  Seconds(1.5f);
  EXPECT_NE(coins->NextDamageFX(), nullptr);
  // The size is unchanged because the freed entries are handed out again.
  EXPECT_EQ(coins->m_damage.size(), 255u);
}

TEST_F(CoinFXControllerTest, GoldPoolFollowsTheArenaOrTheMap) {
  auto arena = std::make_shared<ArenaInfoLoader>();
  arena->id = 42;
  // Three minions for each of two teams make the 6 expected in the arena row. The other rows go by
  // the map name instead.
  arena->mapInfo.minionsPerTeam = 3;
  MapInformation::arenas.Add(42, arena);
  struct Case {
    bool isArena;
    const char* map;
    int size;
  } cases[] = {{true, "Map2", 6}, {false, "Map1", 8}, {false, "Map3", 6}};
  MapInfoLoader::id = 42;
  for (const Case& c : cases) {
    MapInfoLoader::isArenaMatch = c.isArena;
    MapInfoLoader::unityMap = c.map;
    EXPECT_EQ(CoinFXController::GoldPoolSize(), c.size) << c.map;
  }
}

TEST_F(CoinFXControllerTest, GoldLabelsUseFreeEntriesOnlyAndComeBackAfterTheirFade) {
  ASSERT_EQ(coins->m_coinsFX.size(), static_cast<size_t>(CoinFXController::GoldPoolSize()));
  const size_t pool = coins->m_coinsFX.size();
  // The loop runs to i == pool, which asks for one label more than there are entries.
  for (size_t i = 0; i <= pool; ++i) UnitServices::hud().coinEffect({0, 0, 0}, 2);
  size_t busy = 0;
  for (const auto& entry : coins->m_coinsFX) busy += entry->activeSelf();
  EXPECT_EQ(busy, pool);
  EXPECT_EQ(coins->m_coinLabel[0]->text(), "+2");
  Seconds(1.5f);
  for (const auto& entry : coins->m_coinsFX) EXPECT_FALSE(entry->activeSelf());
}

TEST_F(CoinFXControllerTest, ReportsTheNumbersShownWhenItGoes) {
  coins->ActivateDamageFX({0, 0, 0}, -3, 1);
  coins->ActivateDamageFX({0, 0, 0}, 4, 1);
  // Must exist before the object is destroyed, or the line logged on the way out would be missed.
  Engine::LogCapture log;
  Engine::Object::Destroy(coins->gameObject());
  // Destruction takes effect in the course of a frame, not at the call.
  Frames(1);
  EXPECT_EQ(log.Count("Floating numbers shown: 2"), 1);
  EXPECT_FALSE(UnitServices::hud().overlayRoot());
}

}  // namespace
}  // namespace ControlTest
