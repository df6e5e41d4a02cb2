/*
 * Drives the free chest button and the free hero card offer through reward videos and checks what
 * each finished video pays. SetUp adds both components on top of the chest fixture; a test then
 * asks for a video, lets time run past its end and reads the outcome from shared state: the named
 * game timers, the profile and the chest screen. A timer's value is the number of claims left, so
 * it drops when a video pays.
 */
#include <string>

#include "ChestFixture.h"
#include "config/Constants.h"
#include "config/SaveKey.h"
#include "economy/FreeHeroCardChest.h"
#include "economy/NGFreeChest.h"
#include "services/AdsManager.h"
#include "services/Notification.h"
#include "services/ServicesSettings.h"

namespace {

class FreeChestTest : public ChestFixture {
 protected:
  void SetUp() override {
    ChestFixture::SetUp();
    AdsManager::Init();
    profile_->Save(SaveKey::CONFIG_NOTIFICATION_ON, 1, true);
    free_ = Engine::GameObject::Create("freeChestBtn")->AddComponent<NGFreeChest>();
    offer_ = Engine::GameObject::Create("FreeHeroCard")->AddComponent<FreeHeroCardChest>();
    Frames(1);
  }
  // The extra second carries the wait past the configured video length, so the outcome is settled
  // when this returns.
  void WatchToTheEnd() { Seconds(ServicesSettings::current().videoSeconds + 1.0f); }
  Vantiry::Game::GameTimer& FreeTimer() { return *Vantiry::Game::GameTimerManager::instance()->GetTimer("freeChest"); }
  int Cards(uint16_t id) const {
    const auto card = profile_->GetCard(id);
    return card ? card->quantity : 0;
  }

  NGFreeChest* free_ = nullptr;
  FreeHeroCardChest* offer_ = nullptr;
};

TEST_F(FreeChestTest, AVideoTakesTheUnitSchedulesTheReadyNoteAndOpensChestZero) {
  ASSERT_EQ(FreeTimer().value(), 1);
  free_->FreeChest(false);
  WatchToTheEnd();
  EXPECT_EQ(FreeTimer().value(), 0);
  ASSERT_TRUE(screen_->curChest().has_value());
  EXPECT_EQ(screen_->curChest()->chestStats.id, 0);
  EXPECT_EQ(screen_->curChest()->chestStats.tag, static_cast<int>(Loot::LootTag::Arena_01));
  EXPECT_GT(profile_->RestoreInt(SaveKey::GOLD), 0);
  const auto note = Notification::Requested(NGFreeChest::kReadyNotificationId);
  ASSERT_TRUE(note.has_value());
  EXPECT_DOUBLE_EQ(note->delaySeconds, Constants::FREE_CHEST_SPAN);
  screen_->Hide();
  free_->FreeChest(false);  // nothing left: no video, no chest
  WatchToTheEnd();
  EXPECT_FALSE(screen_->curChest().has_value());
}

TEST_F(FreeChestTest, AVideoPaysOnlyTheRequestThatAskedForIt) {
  // Another feature's video pays nobody here.
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_CARD_VIDEO, nullptr, false);
  WatchToTheEnd();
  EXPECT_EQ(FreeTimer().value(), 1);
  EXPECT_FALSE(screen_->curChest().has_value());
  // While the chest screen shows, the free chest's own video takes nothing.
  screen_->ShowGoldenChest();
  // The whole video plays while the screen is up, yet the timer stays at 1, so the claim is still
  // there after Hide.
  free_->WatchVideo();
  WatchToTheEnd();
  EXPECT_EQ(FreeTimer().value(), 1);
  screen_->Hide();
  // The hub asks with no placement name: the request that asked is still paid.
  free_->WatchVideo();
  AdsManager::DisplayRewardVideo("", nullptr, true);
  // No time passes between the request and this check, so the payout has to happen within the call
  // itself.
  EXPECT_EQ(FreeTimer().value(), 0);
}

TEST_F(FreeChestTest, TwoFreeHeroCardsInARowAndTheThirdWaits) {
  offer_->SetHero(3);
  for (int card = 0; card < 3; ++card) {
    offer_->FreeHeroCard();
    WatchToTheEnd();
    screen_->Hide();
  }
  // Three videos are watched but two pay: the timer is then at 0 and the third finds nothing to
  // claim.
  EXPECT_EQ(Cards(3), 2);
  EXPECT_EQ(Vantiry::Game::GameTimerManager::instance()->GetTimer("freeHeroCard")->value(), 0);
  EXPECT_TRUE(ChestUI::rewardedCards().empty());
  offer_->SetHero(-1);
  EXPECT_FALSE(offer_->gameObject()->activeSelf());
}

}  // namespace
