/*
 * Runs the Firebase start-up against a substituted dependency check, once succeeding and twice
 * failing, and checks what is reported, subscribed and logged. The substituted checks answer or
 * throw inside the call itself, so the outcome can be read right after InitAsync without stepping
 * frames. The controller is used through static calls, so the InitAsync calls of one test share
 * its state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/DebugU.h"
#include "platform/base/Log.h"
#include "platform/net/NetworkReachability.h"
#include "services/FirebaseController.h"
#include "services/PushController.h"
#include "services/ServicesFixture.h"

namespace {

class FirebaseControllerTest : public ServicesFixture {};

TEST_F(FirebaseControllerTest, ReportsOnceAndNeverChecksAgainAfterSuccess) {
  int checks = 0;
  std::vector<bool> reports;
  FirebaseController::SetDependencyCheck([&](FirebaseController::Completion done) {
    ++checks;
    done(FirebaseController::DependencyStatus::Available);
  });
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  // After a success this second call neither runs the check nor calls its own callback, so reports
  // holds one true, not two.
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(reports, (std::vector<bool>{true}));
  EXPECT_TRUE(FirebaseController::isAvailable());
  EXPECT_EQ(FirebaseController::subscribedTopics().count(FirebaseController::kBroadcastTopic), 1u);
  EXPECT_FALSE(FirebaseController::FCMToken().empty());
  FirebaseController::OnTokenReceived("later");
  EXPECT_EQ(FirebaseController::FCMToken(), "later");
}

TEST_F(FirebaseControllerTest, FailedCheckIsReportedLeavesEverythingOffAndMayBeRetried) {
  Engine::Network::OverrideReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  std::vector<bool> reports;
  FirebaseController::SetDependencyCheck(
      [](FirebaseController::Completion done) { done(FirebaseController::DependencyStatus::UnavailableMissing); });
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  // Asked for after the failed check, the subscription is ignored, which is why the topic set
  // stays empty.
  FirebaseController::ToggleMessagingTopicSubscriotion("/topics/news", true);
  EXPECT_FALSE(FirebaseController::isAvailable());
  EXPECT_TRUE(FirebaseController::subscribedTopics().empty());
  EXPECT_TRUE(log.Contains("Form:\nIssue: [Firebase] Could not resolve all Firebase dependencies: UnavailableMissing\n"));

  FirebaseController::SetDependencyCheck([](FirebaseController::Completion) { throw std::runtime_error("no backend"); });
  // A check that throws ends like a failed status: the callback gets false and the exception text
  // is logged.
  FirebaseController::InitAsync([&](bool available) { reports.push_back(available); });
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
  EXPECT_TRUE(log.Contains("Form:\nIssue: no backend\n"));

  // The retired push start-up says so under --debug, as a plain line: nothing is wrong.
  const int errors = log.CountAtLevel(Engine::LogLevel::Error);
  PushController::Init();
  EXPECT_TRUE(log.Contains("[PushController] Init: push start-up (retired; nothing behind it)"));
  // The capture still holds what the failed starts logged, so the count is compared with the one
  // taken just before.
  EXPECT_EQ(log.CountAtLevel(Engine::LogLevel::Error), errors);
  Vantiry::DebugU::SetEnabled(false);
}

}  // namespace
