/*
 * Plays matches on tutorial stages and checks when the in-match hints show, pause the match,
 * accept a tap and record in the save that they were seen. A test prepares the save first, starts
 * the match through Play, and then mostly calls the hint manager directly instead of steering the
 * hero. Results are read from the shared pause state, LiveProfile and the "Match hint:" lines of
 * the log.
 */
#include <gmock/gmock.h>

#include <string>

#include "TutorialFixture.h"
#include "ai/AiHooks.h"
#include "config/Profile.h"
#include "control/InGameTextBox.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "config/LiveProfile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UISprite.h"
#include "tutorial/PosTutorialManager.h"
#include "units/UnitServices.h"

namespace {

class MatchHintsTest : public TutorialFixture {
 protected:
  bool Play(int stage) {
    UseStage(stage);
    if (!StartMatch()) return false;
    Seconds(1.5f);  // the start tip waits for the loading overlay and a moment more
    return true;
  }
  // With adsToBuff at 0 one hint is still unseen, so the manager stays at stage 3; the tower and
  // alone tests depend on that.
  static void SetKeys(bool adsToBuff) {
    for (const char* key : {"posTutorial", "selectHeroTutorial", "openShop"}) LiveProfile().Save(key, 1, true);
    LiveProfile().Save("adsToBuff", adsToBuff ? 1 : 0, true);
  }
  // The test answers for the towers, which otherwise tell every frame that none aims at the hero.
  static void QuietTowers() { AiHooks::Install(TowerNoticeServices{}); }
  static bool Paused() { return UnitServices::matchPause().paused(); }
  // Counts over the whole log text, so the numbers expected inside a loop are running totals. The
  // name matches as a prefix, and each search resumes one character past the last hit so that it
  // is not found again.
  int HintLines(const std::string& name) const {
    int count = 0;
    for (size_t at = log_->text().find("Match hint: " + name); at != std::string::npos;
         at = log_->text().find("Match hint: " + name, at + 1))
      ++count;
    return count;
  }
};

TEST_F(MatchHintsTest, WhichMatchesKeepTheHints) {
  struct Case {
    const char* what;
    int stage;
    bool keys, adsToBuff, kept;
  };
  const Case cases[] = {
      {"stage 1 of a new save", 1, false, false, true},
      {"stage 3, all four keys", 3, true, true, false},
      {"stage 3, the buff tip still unseen", 3, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RestartFresh();
    if (c.keys) SetKeys(c.adsToBuff);
    ASSERT_TRUE(Play(c.stage)) << log_->text();
    EXPECT_EQ(Engine::GameObject::FindObjectOfType<PosTutorialManager>() != nullptr, c.kept);
  }
}

TEST_F(MatchHintsTest, TheFirstStageShowsTheShopAndTheStoreOpeningEndsIt) {
  ASSERT_TRUE(Play(1)) << log_->text();
  EXPECT_EQ(HintLines("shop"), 1) << log_->text();
  EXPECT_FALSE(Paused()) << "the shop tip lets the match run";
  // The ring frames the Shop button: square and turned, it lay as a diamond over the pause button.
  const Engine::UISprite* ring = PosTutorialManager::instance()->tutorialHighlight.get();
  const auto* shop = Engine::GameObject::Find("BtnStore")->GetComponent<Engine::UIWidget>();
  ASSERT_TRUE(ring && shop && ring->gameObject()->activeInHierarchy());
  EXPECT_EQ(ring->transform()->localEulerAngles().z, 0);
  // The ring may exceed the button by less than the button's height in each direction. For a 200 x
  // 80 button the width must lie between 200 and 280 and the height between 80 and 160, which no
  // square can meet.
  EXPECT_GT(ring->width(), shop->width());
  EXPECT_LT(ring->width(), shop->width() + shop->height());
  EXPECT_GT(ring->height(), shop->height());
  EXPECT_LT(ring->height(), 2 * shop->height());
  PosTutorialManager::instance()->OnShopOpen();
  EXPECT_EQ(LiveProfile().RestoreInt("openShop"), 1);
}

// A match that ends before the Shop is opened takes the ring with it: the HUD under it is hidden,
// and the ring stood alone over the results.
TEST_F(MatchHintsTest, TheShopRingGoesWithTheMatchAtItsResults) {
  ASSERT_TRUE(Play(1)) << log_->text();
  const Engine::UISprite* ring = PosTutorialManager::instance()->tutorialHighlight.get();
  ASSERT_TRUE(ring && ring->gameObject()->activeInHierarchy());
  Scene().OnDestroyNexus(Engine::LayerMask::NameToLayer("RedStructures"));
  ASSERT_TRUE(PostMatch::inScreen) << log_->text();
  EXPECT_FALSE(ring->gameObject()->activeInHierarchy());
  EXPECT_NE(LiveProfile().RestoreInt("openShop"), 1) << "the hint comes again at the next match";
}

TEST_F(MatchHintsTest, TowerTipsShowTheirTextThreeTimesEverAndTakeATapAfterTheDelay) {
  SetKeys(false);
  ASSERT_TRUE(Play(3)) << log_->text();
  QuietTowers();
  PosTutorialManager* hints = PosTutorialManager::instance();
  ASSERT_NE(hints, nullptr);
  // Rounds 1 to 3 pause the match and raise the saved count to 1, 2 and 3; round 4 leaves the
  // count at 3 and the match running.
  for (int shown = 1; shown <= 4; ++shown) {
    SCOPED_TRACE(shown);
    hints->TowerTargeted(true);
    hints->TowerTargeted(true);  // the same answer again changes nothing
    EXPECT_EQ(Paused(), shown <= 3) << "the fourth time only points the way";
    EXPECT_EQ(LiveProfile().RestoreInt("posTutoTowerTargetedCount"), std::min(shown, 3));
    EXPECT_EQ(HintLines("tower"), std::min(shown, 3)) << "the hint is logged as its text shows";
    if (shown <= 3) {
      Seconds(1.0f);
      Tap();
      EXPECT_TRUE(Paused()) << "a tap before 2.1 s counts nothing";
      // 1.0 s and 1.3 s add up to 2.3 s, just past the delay, which has to keep running while the
      // match is paused.
      Seconds(1.3f);
      Tap();
      EXPECT_FALSE(Paused());
    }
    // Ends the targeting, so that the next round's true is a change and not a repeated answer.
    hints->TowerTargeted(false);
  }
}

TEST_F(MatchHintsTest, AloneTakesATapAfterAFifthOfASecondAndTheTowerTipWins) {
  SetKeys(false);
  ASSERT_TRUE(Play(3)) << log_->text();
  QuietTowers();
  PosTutorialManager* hints = PosTutorialManager::instance();
  hints->TowerTargeted(true);
  hints->Alone(true);
  EXPECT_EQ(HintLines("alone"), 0) << "the tower tip wins";
  hints->TowerTargeted(false);
  // Outlasts the tower tip's 2.1 s delay, so the tap closes it and frees the screen for the next
  // hint.
  Seconds(2.5f);
  Tap();
  // No Alone(false) comes in between: the call refused earlier must not count as an answer already
  // given.
  hints->Alone(true);
  EXPECT_EQ(HintLines("alone"), 1);
  EXPECT_TRUE(Paused());
  Seconds(0.3f);
  Tap();
  EXPECT_FALSE(Paused());
}

}  // namespace
