/*
 * Plays the simulated rewarded video and the remote services' dependency check through their
 * static interfaces, with callbacks standing in for the game. The ad tests install the message
 * callback first, request a video, then pass time by hand, since a video pays only as its updates
 * run. The Firebase tests set the check before starting, because the start runs whichever check is
 * set at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/AdsManager.h"
#include "services/FirebaseController.h"
#include "support/GameFixture.h"

namespace {

class AdsManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Installed anew for each test, as the callback writes into this test's own fixture object.
    AdsManager::Install(AdMessageServices{[this](const std::string& text) { messages.push_back(text); }});
  }

  // Real time passing in frames of 1/60 s.
  static void Seconds(float seconds) {
    // A part frame is rounded up: 0.51 s is 30.6 frames and takes 31 updates.
    for (float passed = 0; passed < seconds; passed += 1 / 60.0f) AdsManager::Update(1 / 60.0f);
  }

  std::vector<std::string> messages;
};

TEST_F(AdsManagerTest, SimulatedVideoPaysItsOwnReceiverOnceAfterItsRunningTime) {
  AdsManager::Init();
  int immediate = 0, listeners = 0;
  std::vector<bool> displayed;
  AdsManager::AddRewardedWatched([&] { ++listeners; });
  AdsManager::Install(AdDisplayServices{[&](bool on) { displayed.push_back(on); }});
  ASSERT_TRUE(AdsManager::IsRewardAvailable());

  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_CHEST_TAG, [&] { ++immediate; }, false);
  EXPECT_FALSE(AdsManager::IsRewardAvailable());
  // Stops half a second short of the video's end, where nothing may be paid yet; the next second
  // passes that end by half a second.
  Seconds(AdsManager::simulatedVideoSeconds - 0.5f);
  EXPECT_EQ(immediate, 0);
  Seconds(1.0f);
  // Time goes on after the payment to show that no later update pays again or tells the listeners.
  Seconds(AdsManager::kWaitingSeconds);
  EXPECT_EQ(immediate, 1);
  EXPECT_EQ(listeners, 0);
  EXPECT_EQ(displayed, (std::vector<bool>{true, false}));
  EXPECT_TRUE(AdsManager::watchedRewarded());
  EXPECT_EQ(AdsManager::lastTag(), "free_chest");
  EXPECT_TRUE(messages.empty());

  // Without a receiver of its own the reward goes to the listeners.
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_CARD_VIDEO, {}, false);
  Seconds(AdsManager::simulatedVideoSeconds + 0.1f);
  EXPECT_EQ(listeners, 1);
  // Still 1: the first video's receiver was not kept for the second one.
  EXPECT_EQ(immediate, 1);
}

TEST_F(AdsManagerTest, GrantWithoutVideoDoesNotCountAsWatched) {
  AdsManager::Init();
  int granted = 0;
  // With true as the last argument the reward comes inside the call, with no update run.
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_SKIP_TAG, [&] { ++granted; }, true);
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(AdsManager::watchedRewarded());
}

TEST_F(AdsManagerTest, NoVideoShowsTheNotReadyMessageAndGrantsNothing) {
  int granted = 0;
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_ITEM_TAG, [&] { ++granted; }, false);  // before Init
  AdsManager::Init();
  AdsManager::simulatedVideoReady = false;
  AdsManager::DisplayRewardVideo(AdsManager::HEYZAP_FREE_ITEM_TAG, [&] { ++granted; }, false);
  Seconds(AdsManager::kWaitingSeconds + 1);
  EXPECT_EQ(granted, 0);
  // One message for the request before Init and one for the request with no video ready.
  EXPECT_EQ(messages.size(), 2u);
}

class FirebaseControllerTest : public GameFixture {};

TEST_F(FirebaseControllerTest, ReportsOnceAndNeverChecksAgainAfterSuccess) {
  int checks = 0;
  std::vector<bool> reports;
  FirebaseController::SetDependencyCheck([&](FirebaseController::Completion done) {
    ++checks;
    // Answers inside the call, so the first start has succeeded before the second begins; the
    // second then neither checks nor calls its callback, leaving one report.
    done(FirebaseController::DependencyStatus::Available);
  });
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(reports, (std::vector<bool>{true}));
  EXPECT_TRUE(FirebaseController::isAvailable());
  EXPECT_EQ(FirebaseController::subscribedTopics().count(FirebaseController::kBroadcastTopic), 1u);
}

TEST_F(FirebaseControllerTest, FailedCheckLeavesEverythingOffAndMayBeRetried) {
  std::vector<bool> reports;
  FirebaseController::SetDependencyCheck(
      [](FirebaseController::Completion done) { done(FirebaseController::DependencyStatus::UnavailableMissing); });
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  FirebaseController::ToggleMessagingTopicSubscriotion("/topics/news", true);
  EXPECT_FALSE(FirebaseController::isAvailable());
  EXPECT_TRUE(FirebaseController::subscribedTopics().empty());

  // A check that throws counts as a failed one: the exception stays inside InitAsync and the
  // callback gets false, the second in the list.
  FirebaseController::SetDependencyCheck([](FirebaseController::Completion) { throw std::runtime_error("no backend"); });
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
}

}  // namespace
