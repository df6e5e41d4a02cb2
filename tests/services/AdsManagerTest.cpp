/*
 * Plays rewarded videos, interstitials and offer wall credits through AdsManager on the local
 * mediation service, and checks who is paid, when an ad is held back and when the game pauses.
 * AdsManager is initialised before each test, and Frames and Seconds then move the clock that the
 * ads count on. What happened is read from the "Ad shown" and "Ad closed" log lines, the popup's
 * type and the crystals in the profile. Some tests change shared settings or constants to bring
 * about a case.
 */
#include <gtest/gtest.h>

#include "config/Constants.h"
#include "core/UIPopup.h"
#include "config/LiveProfile.h"
#include "localization/tables/StringsEN.h"
#include "flow/TimeManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/UILabel.h"
#include "services/AdPlaceholder.h"
#include "services/AdsManager.h"
#include "services/LocalMediationService.h"
#include "services/ServicesFixture.h"
#include "services/ServicesSettings.h"

namespace {

class AdsManagerTest : public ServicesFixture {
 protected:
  // The English strings are loaded because the offer wall test compares a whole message, word for
  // word.
  void SetUp() override {
    ServicesFixture::SetUp();
    StringsEN::LoadLanguage();
    AdsManager::Init();
  }

  static int Crystals() { return LiveProfile().RestoreInt("_crystals"); }
  static float VideoSeconds() { return ServicesSettings::current().videoSeconds; }
  // Needed by the tests that look at the popup's type, text or presence; the others run without
  // one.
  static void AddPopup() { Engine::Object::Instantiate(Engine::Resources::LoadTemplate("UI/UIPopup").get()); }
};

TEST_F(AdsManagerTest, RewardedVideoPaysOnlyTheLastReceiverWhenItsCountEnds) {
  Engine::LogCapture log;
  int first = 0, second = 0, listeners = 0;
  // This listener must stay at zero: when a receiver takes the reward, the event is not raised as
  // well.
  AdsManager::onRewardedWatched().Add([&] { ++listeners; });
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_CHEST_TAG, [&] { ++first; }, false);
  // A second request while the first plays is not shown; its receiver takes the reward.
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_CARD_VIDEO, [&] { ++second; }, false);
  EXPECT_TRUE(log.Contains("Ad shown: rewarded_video free_chest"));
  ASSERT_NE(Engine::GameObject::FindObjectOfType<AdPlaceholder>(), nullptr);
  // Game time stands still under the ad; its own count runs in real time.
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Engine::AudioListener::pause());
  // Stops half a second before the count ends, where nobody may be paid yet. The next step of one
  // second ends half a second after it.
  Seconds(VideoSeconds() - 0.5f);
  EXPECT_EQ(first + second, 0);
  Seconds(1.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(listeners, 0);
  // The closing line names the video that played, free_chest, although the receiver of the second
  // request was paid.
  EXPECT_TRUE(log.Contains("Ad closed: rewarded_video free_chest"));
  EXPECT_EQ(Engine::GameObject::FindObjectOfType<AdPlaceholder>(), nullptr);
  EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Engine::AudioListener::pause());
  EXPECT_TRUE(AdsManager::watchedRewarded());
}

TEST_F(AdsManagerTest, InterstitialPacingOverARun) {
  Engine::LogCapture log;
  // The first unforced request is swallowed and only sets skipFirst; the second one shows an ad.
  AdsManager::DisplayAd(false);
  Frames(2);
  EXPECT_FALSE(log.Contains("Ad shown"));
  EXPECT_TRUE(AdsManager::skipFirst());
  AdsManager::DisplayAd(false);
  Frames(2);
  // The word "forced" in the log line does not reflect the argument: this ad was asked for with
  // false.
  EXPECT_EQ(log.Count("Ad shown: interstitial forced"), 1);
  int closed = 0;
  AdsManager::onInterstitialClosed().Add([&] { ++closed; });
  LocalMediationService::closeInterstitial();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(log.Count("Ad closed: interstitial forced"), 1);

  // A grant without a video keeps interstitials; a watched video stops them unless forced.
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_SKIP_TAG, [] {}, true);
  AdsManager::DisplayAd(false);
  Frames(2);
  // The shorter text matches every interstitial line, so the count includes the one shown earlier:
  // 1 + 1 = 2.
  EXPECT_EQ(log.Count("Ad shown: interstitial"), 2);
  Seconds(VideoSeconds() + 0.5f);
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_CHEST_TAG, {}, false);
  // The video has to run its whole count to be watched. After that DisplayAd(false) leaves the
  // count at 2, and DisplayAd(true) raises it to 3.
  Seconds(VideoSeconds() + 0.5f);
  AdsManager::DisplayAd(false);
  Frames(2);
  EXPECT_EQ(log.Count("Ad shown: interstitial"), 2);
  AdsManager::DisplayAd(true);
  Frames(2);
  EXPECT_EQ(log.Count("Ad shown: interstitial"), 3);
}

TEST_F(AdsManagerTest, FirstPlaysAreAdFreeUnlessForced) {
  Constants::PREMATCH_AMOUNT = 2;
  Engine::LogCapture log;
  // Three requests are more than the skipped first one can explain: in the pacing test the second
  // already showed an ad.
  for (int i = 0; i < 3; ++i) AdsManager::DisplayAd(false);
  Frames(2);
  EXPECT_FALSE(log.Contains("Ad shown"));
  AdsManager::DisplayAd(true);
  Frames(2);
  EXPECT_TRUE(log.Contains("Ad shown: interstitial forced"));
  // The constant outlives the test; left at 2 it would hold back the interstitials that other
  // tests count.
  Constants::PREMATCH_AMOUNT = 0;
}

TEST_F(AdsManagerTest, NoFillShowsTheNotReadyMessageAndPaysNothing) {
  ServicesSettings::current().noFill = true;
  AddPopup();
  int paid = 0;
  EXPECT_FALSE(AdsManager::IsRewardAvailable());
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_ITEM_TAG, [&] { ++paid; }, false);
  EXPECT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::Message);
  // Runs past the waiting limit, so that a late payment would be caught too.
  Seconds(AdsManager::kWaitingSeconds + 1);
  EXPECT_EQ(paid, 0);
}

TEST_F(AdsManagerTest, WaitingPopupClosesWhenTheVideoOpensSoALongVideoStillPays) {
  // The video lasts 10 seconds longer than the waiting popup may. If that popup stayed open under
  // it, its limit would run out before the reward; the later wait of kWaitingSeconds + 11 ends one
  // second after the video.
  ServicesSettings::current().videoSeconds = AdsManager::kWaitingSeconds + 10;
  AddPopup();
  Frames(1);
  int paid = 0;
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_CHEST_TAG, [&] { ++paid; }, false);
  EXPECT_FALSE(Vantiry::UIPopup::inScreen() && Vantiry::UIPopup::type() == Vantiry::UIPopup::PopupType::Waiting);
  Seconds(AdsManager::kWaitingSeconds + 11);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(Vantiry::UIPopup::inScreen());
}

TEST_F(AdsManagerTest, OfferWallCreditsOnlyWholeNumbersAboveZero) {
  AddPopup();
  Frames(1);
  // The second number is the balance after the row, not the amount credited: "5" brings it to 5
  // and the other rows add nothing.
  const std::pair<const char*, int> credits[] = {{"5", 5}, {"0", 5}, {"abc", 5}, {"-3", 5}, {"2.5", 5}, {"", 5}};
  for (const auto& [credit, total] : credits) {
    LocalMediationService::Credit({{"credits", credit}, {"totalCredits", credit}});
    LocalMediationService::getOfferwallCredits();
    EXPECT_EQ(Crystals(), total) << credit;
  }
  // A credit without totalCredits is accepted too, and gives the message its amount of 5.
  LocalMediationService::Credit({{"credits", "5"}});
  LocalMediationService::getOfferwallCredits();
  ASSERT_EQ(Vantiry::UIPopup::type(), Vantiry::UIPopup::PopupType::Message);
  const Engine::UILabel* text = Vantiry::UIPopup::instance()->popupElements()[0].labels[0].get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "You've received 5 [00FF00]Crystals[FFFFFF] !");
}

}  // namespace
