/*
 * Takes the hero card's upgrade, unlock and card video from button press to saved result. The
 * tests that press a button seed the profile with owned heroes, cards and gold before Open, then
 * use Choose so that the hero under test fills slot 0, which the panel's buttons act on. Results
 * are read back from the hero record, the profile and the labels, so a change held only in memory
 * would be noticed. Effects, videos and cooldowns run on game time, which the tests let pass
 * between taps.
 */
#include <string>

#include "SelectionFixture.h"
#include "config/BinaryDateTime.h"
#include "config/Constants.h"
#include "config/DateTimeLogic.h"
#include "economy/ChestUI.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/UILabel.h"
#include "services/AdsManager.h"
#include "services/ServicesSettings.h"

namespace {

class HeroCardsTest : public SelectionFixture {
 protected:
  void SetUp() override {
    SelectionFixture::SetUp();
    AdsManager::Init();
    profile().Save(SaveKey::GOLD, 1400, true);
  }
  // A team of one leaves slot 0 as the only place the hero can go. The size and the slot come
  // first because SelectHero fills the slot that is current.
  void Choose(int8_t hero) {
    panel_->SetTeamSize(1);
    panel_->OnHeroSlot(0);
    panel_->SelectHero(hero);
  }
  std::string CardsLabel() const { return panel_->m_labels[NGCharacterSelectionUI::Cards]->text(); }
};

TEST_F(HeroCardsTest, AnUpgradeSpendsCardsAndGoldRaisesAndSavesTheLevelAndCountsUp) {
  Own("Mind-Eater", 5);
  // Seven cards and the 1400 gold from SetUp are exactly what level 5 asks for, so both balances
  // must end at 0. The level 6 entry then asks for 8 cards and 1600 gold.
  Cards(4, 7);
  Open();
  Choose(4);
  panel_->HeroLevelUp();
  const HeroStatsPtr hero = Hero(4);
  EXPECT_EQ(hero->levelCurrent, 6);
  EXPECT_EQ(CardsOf(4), 0);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(profile().RestoreInt("Mind-Eater" + SaveKey::HERO_CURRENT_LEVEL), 6);
  EXPECT_EQ(hero->cardsNextLevelAmount(), 8);
  EXPECT_EQ(hero->cardsNextLevelGold(), 1600u);
  EXPECT_TRUE(panel_->inAnimation());
  EXPECT_TRUE(panel_->m_levelUpFx->activeSelf());
  // The count-up has ended by 1.7 s while the effect still plays; a further 1.5 s makes 3.2 s,
  // just past the effect's end.
  Seconds(1.7f);
  EXPECT_FALSE(panel_->inAnimation());
  EXPECT_EQ(CardsLabel(), "0/8");
  EXPECT_TRUE(panel_->m_levelUpFx->activeSelf());
  Seconds(1.5f);
  EXPECT_FALSE(panel_->m_levelUpFx->activeSelf()) << "the effect is gone 3.15 s after the tap";
}

TEST_F(HeroCardsTest, AnUnlockOwnsTheHeroAtLevelOneWithoutACountUp) {
  // The price table is global, so the unlock amount is pinned here to the 20 cards given to hero
  // 2, whom no Own call unlocks.
  Constants::heroPrices[2].unlockCardsAmount = 20;
  Cards(2, 20);
  Open();
  Choose(2);
  const HeroStatsPtr hero = Hero(2);
  ASSERT_FALSE(hero->unlocked());
  panel_->HeroLevelUp();
  EXPECT_TRUE(hero->unlocked());
  EXPECT_TRUE(hero->playable);
  EXPECT_EQ(profile().RestoreInt("Soultaker" + SaveKey::HERO_UNLOCKED), 1);
  EXPECT_EQ(hero->levelCurrent, 1);
  EXPECT_EQ(Gold(), 1400) << "the unlock entry costs no gold";
  EXPECT_EQ(CardsOf(2), 0);
  EXPECT_EQ(hero->cardsNextLevelAmount(), 2);
  EXPECT_EQ(hero->cardsNextLevelGold(), 400u);
  EXPECT_FALSE(panel_->inAnimation());
}

TEST_F(HeroCardsTest, TopLevelOnlyClicksLevelThirtyGoesOnAndShortCardsChargeNothing) {
  Own("Mind-Eater", 40);
  Own("Sand Queen", 30);
  Own("Ravager", 2);
  const auto entry30 = HeroStats::GetCardsAmount(30);
  Cards(3, static_cast<int16_t>(entry30.cards));
  // The gold is the level 30 price plus 1000: a remainder of 1000 after the upgrade shows that the
  // price was taken exactly once, and that the press at level 40 took nothing.
  profile().Save(SaveKey::GOLD, static_cast<int>(entry30.gold) + 1000, true);
  Open();
  Choose(4);
  panel_->HeroLevelUp();
  EXPECT_EQ(Hero(4)->levelCurrent, 40);
  EXPECT_EQ(Gold(), static_cast<int>(entry30.gold) + 1000);
  Choose(3);
  panel_->HeroLevelUp();
  EXPECT_EQ(Hero(3)->levelCurrent, 31);
  EXPECT_EQ(profile().RestoreInt("Sand Queen" + SaveKey::HERO_CURRENT_LEVEL), 31);
  EXPECT_EQ(Gold(), 1000);
  // Lets the count-up of the upgrade to level 31 finish before the next hero's button is pressed.
  Seconds(2);
  // The tour's free charge for an upgrade without the cards is used up, not kept for a later purchase.
  Choose(0);
  profile().FreeNextCharge();
  panel_->HeroLevelUp();
  EXPECT_FALSE(profile().freeNextChargePending());
  EXPECT_EQ(Hero(0)->levelCurrent, 2);
  EXPECT_EQ(Gold(), 1000);
}

TEST_F(HeroCardsTest, ACardVideoQueuesOneCardAndStartsTwoMinutesOfCooldownForThatHero) {
  Own("Mind-Eater", 5);
  Open();
  Choose(4);
  // Read before the tap, so the cooldown's end can't lie earlier than this plus 120 s. The 10 s of
  // slack above that covers the video's own length.
  const int64_t before = DateTimeLogic::instance().UtcNow().ticks();
  panel_->MoreCardsButton();
  Seconds(ServicesSettings::current().videoSeconds + 1.0f);
  const auto end = NGCharacterSelectionUI::CardCooldownEndTicks(4);
  ASSERT_TRUE(end.has_value());
  const int64_t twoMinutes = 120 * BinaryDateTime::kTicksPerSecond;
  EXPECT_GE(*end, before + twoMinutes);
  EXPECT_LE(*end, before + twoMinutes + 10 * BinaryDateTime::kTicksPerSecond);
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey("heroRewardedVideoCard004"));
  // Nine characters are five spaces, the @, the hour and its colon. The running minutes and
  // seconds are left out, so the check doesn't depend on the moment it is made.
  EXPECT_EQ(panel_->m_labels[NGCharacterSelectionUI::GetCards]->text().substr(0, 9), "     @00:") << "the caption counts down";
  // A copy, so the size compared after the second tap is still the one from before it.
  const auto queued = ChestUI::rewardedCards();
  // A second tap within the two minutes asks for no video: nothing more is queued.
  if (ChestUI* chest = hub().chestUI.get()) chest->Hide();
  panel_->MoreCardsButton();
  Seconds(ServicesSettings::current().videoSeconds + 1.0f);
  EXPECT_EQ(ChestUI::rewardedCards().size(), queued.size());
  EXPECT_FALSE(NGCharacterSelectionUI::CardCooldownEndTicks(2).has_value()) << "each hero has its own cooldown";
}

TEST_F(HeroCardsTest, CooldownCaptionsAndUnreadableKeys) {
  // 119 s is 0 h 1 min 59 s, and 3723 s is 3600 + 120 + 3, hence 01:02:03.
  EXPECT_EQ(NGCharacterSelectionUI::CooldownCaption(119), "     @00:01:59");
  EXPECT_EQ(NGCharacterSelectionUI::CooldownCaption(3723), "     @01:02:03");
  // A saved value that can't be read as a time counts as no cooldown, so a damaged entry doesn't
  // lock the hero's card video.
  Engine::PlayerPrefs::SetString(NGCharacterSelectionUI::CardCooldownKey(7), "soon");
  EXPECT_EQ(NGCharacterSelectionUI::CardCooldownKey(7), "heroRewardedVideoCard007");
  EXPECT_FALSE(NGCharacterSelectionUI::CardCooldownEndTicks(7).has_value());
}

}  // namespace
