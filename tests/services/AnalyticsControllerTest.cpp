/*
 * Sends events through AnalyticsController and reads them back from the event log, checking their
 * names, their parameters and which of two services, "backend" or "engine", they were written for.
 * Tests of events call StartBackend first, because nothing is written before it. Some events
 * depend on earlier calls, through counters and marks kept in PlayerPrefs or the profile, so the
 * order of calls within a test matters. The critical form takes another way: it ends in a log line
 * or in a POST, which is caught by a local server.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "config/Constants.h"
#include "core/DebugU.h"
#include "config/LiveProfile.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "services/ServicesFixture.h"
#include "services/ServicesSettings.h"
#include "support/LocalHttpServer.h"

namespace {

using ::testing::ElementsAre;
using Engine::Json;
using Status = AnalyticsController::LevelFinishStatus;

class AnalyticsControllerTest : public ServicesFixture {};

TEST_F(AnalyticsControllerTest, NothingIsWrittenUntilTheBackendIsUp) {
  AnalyticsController::SendTutorialStep(3);
  AnalyticsController::SetProperty("freeChest", "video");
  AnalyticsController::SendVersionUpdate("fresh", "0.1.0");
  EXPECT_TRUE(Lines().empty());
  // The key stays unset while the event cannot be sent, so the version is not marked as reported.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsController::kNewVersionKey));

  // Calls made before this point are dropped, not queued: the event list below holds the events of
  // one tutorial step, not of two.
  StartBackend();
  AnalyticsController::SendTutorialStep(3);
  // The step is padded to two digits, 3 becoming "03". This step also sends an event of the first
  // flow, as the next check shows.
  EXPECT_EQ(OnlyEvent("v3tutorialStepComplete"), Json::parse(R"({"step": "v3tutorial 03"})"));
  EXPECT_THAT(BackendEvents(), ElementsAre("v3tutorialStepComplete", "v3firstFlow_04_selectSkillLesson"));
  AnalyticsController::SetProperty("freeChest", "video");
  const Json property = Lines().back();
  EXPECT_EQ(property["service"], "backend");
  EXPECT_EQ(property["property"], "freeChest");
  EXPECT_EQ(property["value"], "video");
}

TEST_F(AnalyticsControllerTest, SchemaRejectsMalformedRecords) {
  // Each record is paired with whether it is valid. A bool is valid for the engine and refused for
  // the backend, which matches the arena finish event, where bySource is true for one and the text
  // "True" for the other. Properties are accepted for the backend and refused for the engine.
  const std::pair<const char*, bool> cases[] = {
      {R"({"time": 1, "service": "backend", "event": "e", "params": {}})", true},
      {R"({"time": 1, "service": "engine", "event": "e", "params": {"b": true, "i": 2, "t": "x"}})", true},
      {R"({"time": 1, "service": "backend", "event": "e", "params": {"b": true}})", false},
      {R"({"time": 1, "service": "backend", "event": "e", "params": {"f": 1.5}})", false},
      {R"({"time": 1, "service": "editor", "event": "e", "params": {}})", false},
      {R"({"service": "backend", "event": "e", "params": {}})", false},
      {R"({"time": 1, "service": "backend", "event": "e"})", false},
      {R"({"time": 1, "service": "backend", "property": "p", "value": "v"})", true},
      {R"({"time": 1, "service": "engine", "property": "p", "value": "v"})", false},
  };
  // SchemaProblem returns the problem as text, so an empty result means a valid record.
  for (const auto& [text, valid] : cases) EXPECT_EQ(SchemaProblem(Json::parse(text)).empty(), valid) << text;
}

TEST_F(AnalyticsControllerTest, ArenaProgressionCountsThirtyPerArena) {
  StartBackend();
  // One call more than the limit: the counter in PlayerPrefs stops at 30 and the 31st call writes
  // nothing.
  for (int i = 0; i < 31; ++i) AnalyticsController::SendArenaProgression(3, Status::start);
  const std::vector<std::string> events = BackendEvents();
  // Has to be an ASSERT, since front() and back() below may not be called on an empty vector.
  ASSERT_EQ(events.size(), 30u);
  EXPECT_EQ(events.front(), "arena03_match01_start");
  EXPECT_EQ(events.back(), "arena03_match30_start");
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("analyticsArena03Progression"), 30);
  OnlyEvent("arena03_match30_start");
  // A negative stage sends nothing, so these two calls add one event: 30 + 1 = 31.
  AnalyticsController::SendCampainingProgression(-1, Status::victory);
  AnalyticsController::SendCampainingProgression(4, Status::quit);
  EXPECT_EQ(BackendEvents().back(), "campaining_stage04_quit");
  EXPECT_EQ(BackendEvents().size(), 31u);
}

TEST_F(AnalyticsControllerTest, ArenaFinishCarriesBadgeBucketsAndTheRawMatchCount) {
  StartBackend();
  // This stored count comes out as matchNumber 7, as a plain number, while the badges are sent as
  // ranges.
  Engine::PlayerPrefs::SetInt("PP_PlayTime", 7);
  // The last two arguments are the player's and the enemy's badges: 0 and 3 give "0" and "1-3",
  // and in the next call 10 and 4 give "10+" and "4-6".
  AnalyticsController::SendLevelFinished(true, 5, Status::victory, true, 0, 3);
  AnalyticsController::SendLevelFinished(true, 5, Status::defeat, false, 10, 4);
  AnalyticsController::SendLevelFinished(true, 5, Status::start, false, 1, 1);
  AnalyticsController::SendLevelFinished(true, 5, Status::quit, false, 1, 1);
  std::vector<Json> backend, engine;
  for (const auto& line : Lines())
    if (line["event"] == "v3arenaFinished") (line["service"] == "backend" ? backend : engine).push_back(line["params"]);
  // Four calls give three events per service, because the start status is not reported as a
  // finish.
  ASSERT_EQ(backend.size(), 3u);
  ASSERT_EQ(engine.size(), 3u);
  EXPECT_EQ(backend[0], Json::parse(R"({"level": "v3level 05", "status": "victory", "bySource": "True",
      "playerBadges": "0", "enemyBadges": "1-3", "matchNumber": 7})"));
  EXPECT_EQ(engine[0]["bySource"], true);
  EXPECT_EQ(backend[1]["playerBadges"], "10+");
  EXPECT_EQ(backend[1]["enemyBadges"], "4-6");
  // A quit carries the level, the status and the match number only; source and badges are left
  // out.
  EXPECT_EQ(backend[2], Json::parse(R"({"level": "v3level 05", "status": "quit", "matchNumber": 7})"));

  // 7 and 9 are the two ends of the range, so a shifted limit on either side would show.
  for (int badges : {7, 9}) EXPECT_EQ(AnalyticsController::BadgeBucket(badges), "7-9");
}

TEST_F(AnalyticsControllerTest, FunnelOfMatchStartsAndPrematches) {
  StartBackend();
  AnalyticsController::SendLevelPlayed(true, -1);  // the tutorial match
  // The sign stands before the two padded digits: -1 becomes "-01".
  EXPECT_EQ(OnlyEvent("v3arenaStart"), Json::parse(R"({"level": "v3level -01"})"));
  AnalyticsController::SendLevelPlayed(true, -2);  // a pre-match with none won yet
  // Still the one event of the tutorial match: level -2 added none.
  EXPECT_EQ(BackendEvents().size(), 1u);
  AnalyticsController::SendLevelPlayed(false, 4);
  // The second normal match sends v3levelStart alone. The mark checked below is kept in the
  // profile and lets the first-match event out once.
  AnalyticsController::SendLevelPlayed(false, 5);
  EXPECT_THAT(BackendEvents(), ElementsAre("v3arenaStart", "v3levelStart", "v3firstFlow_18_firstNormalMatch",
                                           "v3levelStart"));
  EXPECT_EQ(LiveProfile().RestoreInt(AnalyticsController::kFirstNormalMatchKey), 1);

  // Remembers how many events there are, so that the comparison below covers only what the next
  // two calls add. The defeat gives two events, the finish and its "_lost" form, and the quit
  // gives none.
  const std::size_t before = BackendEvents().size();
  AnalyticsController::SendLevelFinished(true, -2, Status::defeat, false, 0, 0);
  AnalyticsController::SendLevelFinished(true, -2, Status::quit, false, 0, 0);
  const std::vector<std::string> events = BackendEvents();
  EXPECT_THAT(std::vector<std::string>(events.begin() + before, events.end()),
              ElementsAre("v3firstFlow_15_prematch1Finish", "v3firstFlow_15_prematch1Finish_lost"));
}

TEST_F(AnalyticsControllerTest, CurrencyAndSpendParametersInOrder) {
  StartBackend();
  AnalyticsController::CurrencySink(true, 30, "skin");
  AnalyticsController::CurrencySink(false, 5, "");
  const std::vector<Json> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  // The empty item name is left out instead of being sent empty, which leaves the currency and the
  // value.
  EXPECT_EQ(lines[2]["params"].size(), 2u);
  // The order of the parameters is what is checked here, so the raw text of the first line is read
  // instead of the parsed record.
  std::ifstream in(eventLog_);
  std::string first;
  std::getline(in, first);
  EXPECT_NE(first.find(R"("params":{"item_name":"skin","virtual_currency_name":"gold","value":30})"),
            std::string::npos)
      << first;
}

TEST_F(AnalyticsControllerTest, VersionUpdateOnceTheBackendIsUpAndTheVersionDiffers) {
  StartBackend();
  // An unchanged version and an empty old version both send nothing; the later call with "fresh"
  // does, and stores the new version under the key.
  AnalyticsController::SendVersionUpdate("0.1.0", "0.1.0");
  AnalyticsController::SendVersionUpdate("", "0.1.0");
  EXPECT_TRUE(Lines().empty());
  AnalyticsController::SendVersionUpdate("fresh", "0.1.0");
  EXPECT_EQ(OnlyEvent("v3newVersion"), Json::parse(R"({"curVersion": "0.1.0", "oldVersion": "fresh"})"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(AnalyticsController::kNewVersionKey), "0.1.0");
}

TEST_F(AnalyticsControllerTest, CriticalFormIsALogLineWithTheDebugSwitchAndNothingOffTheLocalNetwork) {
  Constants::ipAdress = {"10.0.0.1", "10.0.0.2"};
  Engine::LogCapture log;
  // The debug switch is on here, so the missing form can only be due to the network. The same call
  // on the local network then writes it.
  Engine::Network::OverrideReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  Vantiry::DebugU::SetEnabled(true);
  AnalyticsController::SendCriticalForm("broken table");
  EXPECT_FALSE(log.Contains("Form:\n"));

  Engine::Network::OverrideReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  AnalyticsController::SendCriticalForm("broken table");
  EXPECT_TRUE(log.Contains("Form:\nIssue: broken table\nLang: "));
  EXPECT_TRUE(log.Contains("\nIP: { [0]10.0.0.1, [1]10.0.0.2 }\nHardware: Model: Desktop-"));
  // The switch and the address list are shared by the whole process, so they are put back for the
  // tests that follow.
  Vantiry::DebugU::SetEnabled(false);
  Constants::ipAdress.clear();
}

}  // namespace

namespace {

class CriticalFormPostTest : public ServicesFixture {
 protected:
  // Polls HTTP along with the frames, which the waiting loop of the test relies on to get its
  // request out.
  void BeforeFrame() override { Engine::Http::Poll(); }
};

TEST_F(CriticalFormPostTest, ThePostCarriesTheReportInItsFieldOnlyToASafeAddress) {
  TestSupport::LocalHttpServer server;
  server.On("/form", [](const auto&) { return TestSupport::LocalHttpServer::Reply{}; });
  // The form is sent on the local network only, so without this neither address would be tried.
  Engine::Network::OverrideReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ServicesSettings& settings = ServicesSettings::current();
  settings.issueFormFieldId = "entry.7";
  Engine::LogCapture log;
  settings.issueFormAddress = "http://192.0.2.1/form";  // plain http off this machine
  AnalyticsController::SendCriticalForm("refused");
  EXPECT_TRUE(log.Contains("is not an https address"));

  settings.issueFormAddress = server.Url("/form");
  AnalyticsController::SendCriticalForm("broken table");
  // The request travels in real time, whatever the pace of the frames.
  for (int i = 0; i < 500 && server.requests().empty(); ++i) {
    // Up to 500 rounds with a pause of 10 ms give the request about five seconds; the loop ends as
    // soon as it arrives.
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(server.requests().empty());
  const auto request = server.requests()[0];
  EXPECT_EQ(request.method, "POST");
  // rfind from position 0 makes this a check of the beginning only, as the rest of the report
  // depends on the machine. The body is form-encoded: ":" becomes %3A, a space "+" and the line
  // break %0A.
  EXPECT_EQ(request.body.rfind("entry.7=Issue%3A+broken+table%0ALang%3A+", 0), 0u) << request.body;
}

}  // namespace
