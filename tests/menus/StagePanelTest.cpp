/*
 * Checks the arena cards and the campaign's stage map, partly through their static helpers and
 * partly by running the menu. A test first writes trophies, unlock keys or cleared stages to the
 * profile and preferences, then calls EnterMenu, so the screens are built from those values. The
 * map fills over several frames, so tests that read its icons wait for initialized() first. Icons
 * are indexed from 0 and stages numbered from 1: icons[1] is stage 2.
 */
#include <gmock/gmock.h>

#include "MenuFixture.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "core/UIPopup.h"
#include "config/LiveProfile.h"
#include "menus/NGArenaCard.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMapBased.h"
#include "menus/NGMapBasedStageIcon.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/engine/GameObject.h"

namespace {

using Engine::PlayerPrefs;

class StagePanelTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Done before any test calls EnterMenu, which is left to the tests because they must store
    // their own values first.
    LiveProfile().SetPrematchCount(Constants::PREMATCH_AMOUNT);
  }
  // Saving 1 under this key marks the stage's main objective as won, which also opens the next
  // stage on the map.
  static std::string Completed(int stage) { return SaveKey::MAP_PREFIX + std::to_string(stage) + SaveKey::MAP_MAIN_OBJECTIVE; }
  // Searches by arena id, since a card's place in the list need not match it. It returns a
  // reference, so a missing card throws and fails the test instead of handing back null.
  const NGArenaCard& Card(int8_t arenaId) const {
    for (const auto& card : hub().arenaSelectionUI->cards()) {
      if (card->arenaInfo()->id == arenaId) return *card;
    }
    throw std::runtime_error("no card");
  }
};

// One row of the unlock table: the trophies held, whether arena 3 was stored as unlocked, then the
// expected state, button text and stored key.
struct CardCase {
  int trophies;
  bool unlockedBefore;
  bool open;
  const char* selectText;
  int keyAfter;
};

TEST_F(StagePanelTest, ACardStaysOpenWithinTheAllowedDropAndTheDefaultIsTheHighestOpen) {
  // Arena 3 opens at 250 trophies and, once opened, stays open down to 250 - 60 = 190. So 240
  // keeps an unlocked card open, while 180 closes it, asks for the missing 70 and resets its key
  // to 0. Without an earlier unlock 240 is not enough and asks for 10; exactly 250 opens it.
  const CardCase cases[] = {{240, true, true, "select map", 1}, {180, true, false, "+70", 0}, {240, false, false, "+10", 0},
                            {250, false, true, "select map", 1}};
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.trophies);
    Constants::ARENA_UNLOCK_TROPHIES = {{1, 0}, {2, 60}, {3, 250}};
    Constants::ARENA_UNLOCK_DIFF = 60;
    LiveProfile().SetTrophies(c.trophies);
    // The key is written in every case, also as 0, because the case before may have left a 1
    // behind.
    PlayerPrefs::SetInt(NGArenaCard::UnlockKey(3), c.unlockedBefore ? 1 : 0);
    // The menu is entered anew for each case, after the trophies and the key are stored, and the
    // card is looked up again afterwards.
    EnterMenu();
    const NGArenaCard& third = Card(3);
    EXPECT_EQ(third.unlocked(), c.open);
    EXPECT_EQ(third.m_labels[4]->text(), c.selectText);
    // The key is spelled out here, while the set-up above uses UnlockKey(3), so a change in the
    // key's format fails this line instead of passing unnoticed.
    EXPECT_EQ(PlayerPrefs::GetInt("arena003Unlocked"), c.keyAfter);
    EXPECT_EQ(third.newUnlocked(), c.open && !c.unlockedBefore);
    ASSERT_TRUE(setUp().firstArenaCard);
    // Arena 2 needs 60 trophies, which every case has, so it is the default whenever arena 3 is
    // closed.
    EXPECT_EQ(setUp().firstArenaCard->arenaInfo()->id, c.open ? 3 : 2);
  }
}

TEST_F(StagePanelTest, CardTextsAndSplashNamesFollowTheArena) {
  ArenaInfoLoader arena;
  arena.mapInfo.heroesPerTeam = 3;
  arena.mapInfo.sceneName = "Map1";
  EXPECT_EQ(NGArenaCard::Description(arena), "3 VS 3\n2 lanes - 4 towers");
  EXPECT_EQ(NGArenaCard::SplashName(arena), "2_lanes_day_small");
  // The first splash name carries no weather, as none was set. Map3 changes the lane count and
  // adds its own map part, and the winter and night set below appear between them.
  arena.mapInfo.sceneName = "Map3";
  arena.mapInfo.weather = MapInfoLoader::Weather::winter;
  arena.mapInfo.illumination = MapInfoLoader::IluminationKind::night;
  EXPECT_EQ(NGArenaCard::SplashName(arena), "1_lane_winter_night_map3_small");
}

TEST_F(StagePanelTest, MapPlacesStagesOnTheZigZagWithTheirBadges) {
  // Stages lie 256 apart in x: stage 7 is at 6 * 256 = 1536 and stage 12 at 11 * 256 = 2816. The
  // line's point is 21 below the stage, so 128 gives 107.
  const struct {
    int stage;
    float x, y, lineY;
  } places[] = {{1, 0, 0, -21}, {7, 1536, 128, 107}, {12, 2816, 0, -21}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.stage);
    EXPECT_FLOAT_EQ(NGMapBased::StagePosition(place.stage).x, place.x);
    EXPECT_FLOAT_EQ(NGMapBased::StagePosition(place.stage).y, place.y);
    EXPECT_FLOAT_EQ(NGMapBased::LinePoint(place.stage).y, place.lineY);
  }
  LiveProfile().Save(Completed(1), 1, true);
  LiveProfile().Save(SaveKey::MAP_PREFIX + std::string("1") + SaveKey::MAP_NEXUS_DESTORYED, 1, true);
  LiveProfile().Save(Completed(2), 1, true);
  // The result is not a count of objectives: the main objective alone gives 2 for stage 2, and the
  // nexus as well brings stage 1 to 3.
  EXPECT_EQ(NGMapBased::Badges(1), 3);
  EXPECT_EQ(NGMapBased::Badges(2), 2);
  EXPECT_EQ(NGMapBased::Badges(3), 0);
}

// A stage not yet reached keeps its grey, empty tower when the panel comes back from the main menu:
// its button put back the template's lit tower in white whenever it was enabled again.
TEST_F(StagePanelTest, AStageNotReachedStaysGreyWhenThePanelIsShownAgain) {
  EnterMenu();
  NGMapBased& map = *hub().arenaSelectionUI->m_mapBasedContainer;
  ASSERT_TRUE(FramesUntil([&map] { return map.initialized(); }, 120));
  ASSERT_GE(map.icons().size(), 3u);
  // Held by reference across the trip to the main menu, so the checks after it look at the very
  // sprite that was hidden and enabled again.
  const Engine::UISprite& tower = *map.icons()[1]->m_towerSprite;
  ASSERT_FALSE(map.icons()[1]->reached());
  EXPECT_EQ(Press("TabMain"), "");
  Frames(10);
  EXPECT_EQ(Press("BtnCampaign"), "");
  Frames(10);
  ASSERT_TRUE(tower.gameObject()->activeInHierarchy());
  EXPECT_EQ(tower.spriteName(), "map-tower-empty");
  EXPECT_FLOAT_EQ(tower.color().r, 0.5f);
  EXPECT_FLOAT_EQ(map.icons()[0]->m_towerSprite->color().r, 1.0f) << "the stage to play stays lit";
}

TEST_F(StagePanelTest, CampaignMapReachesTheNextStageAndIgnoresClicksPastIt) {
  LiveProfile().Save(Completed(1), 1, true);
  EnterMenu();
  NGMapBased& map = *hub().arenaSelectionUI->m_mapBasedContainer;
  ASSERT_TRUE(FramesUntil([&map] { return map.initialized(); }, 120));
  const auto& icons = map.icons();
  ASSERT_GE(icons.size(), 4u);
  EXPECT_TRUE(icons[1]->reached());
  // Stage 2 is reached but not won, so its badge shows in grey; stage 3 is not reached and hides
  // its badge altogether.
  EXPECT_EQ(icons[1]->m_badgeSprites[0]->spriteName(), "gold-best-grey");
  EXPECT_FALSE(icons[2]->reached());
  EXPECT_EQ(icons[2]->m_towerSprite->spriteName(), "map-tower-empty");
  EXPECT_FALSE(icons[2]->m_badgeSprites[0]->gameObject()->activeSelf());
  // The stage seen last was 1: the panel shows it and, once the notice of the hero that stage 1
  // unlocks is closed, moves on to the newly opened one.
  Frames(10);
  ASSERT_TRUE(Vantiry::UIPopup::inScreen());
  Vantiry::UIPopup::instance()->Hide();
  // The move to stage 2 does not come at once when the notice closes, so time has to run before
  // the checks.
  Seconds(1.5f);
  EXPECT_EQ(hub().arenaSelectionUI->campainingCurMap()->id, 2);
  EXPECT_EQ(LiveProfile().lastCampainingSeen(), 2);
  EXPECT_TRUE(icons[1]->selected());

  // Stage 4 is not reached, so the click leaves stage 2 chosen. Stage 1 is already won and can
  // still be chosen.
  icons[3]->OnClick();
  EXPECT_EQ(hub().arenaSelectionUI->campainingCurMap()->id, 2);
  icons[0]->OnClick();
  EXPECT_EQ(hub().arenaSelectionUI->campainingCurMap()->id, 1);
  EXPECT_TRUE(icons[0]->selected());
}

}  // namespace
