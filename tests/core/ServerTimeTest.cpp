/*
 * Checks the clock that is set from the Date header of HTTP replies, using a local server, and the
 * stored-day checks. Each path on the server answers with one kind of header: none, valid, doubled
 * or malformed. A sync goes through its endpoints in the background while the test runs frames,
 * and its outcome arrives once through the sync event, which the fixture records. Endpoint lists
 * come either from the call or from a settings file written into a temporary content folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CoreFixture.h"
#include "support/LocalHttpServer.h"
#include "core/DateTimeServerU.h"
#include "core/DebugU.h"
#include "core/HttpDate.h"
#include "core/ServerTimeSettings.h"
#include "core/TimeU.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace CoreTest {
namespace {

using TestSupport::LocalHttpServer;
using Reply = LocalHttpServer::Reply;
using Vantiry::DateTime;
using Vantiry::DateTimeServerU;

// Used both for the reply and, through Expected, for the comparison, so the two cannot drift
// apart.
const char* kServerDate = "Sat, 26 Dec 2026 09:00:00 GMT";

class ServerTimeTest : public CoreFixture {
 protected:
  void SetUp() override {
    // A proxy taken from the environment could stand between the client and the local server, so
    // these variables are cleared before anything else is set up.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
      unsetenv(name);
    }
    CoreFixture::SetUp();
    server_.On("/nodate", [](const auto&) { return Reply{200, "OK", {}, "no date here"}; });
    server_.On("/date", [](const auto&) { return Reply{200, "OK", {{"Date", kServerDate}}, "dated"}; });
    server_.On("/later", [](const auto&) { return Reply{200, "OK", {{"Date", "Sat, 26 Dec 2026 10:00:00 GMT"}}, ""}; });
    server_.On("/twice", [](const auto&) {
      // Two dates joined by a comma in one header value, two hours apart so that the tests can
      // tell which one was used.
      return Reply{200, "OK", {{"Date", "Sat, 26 Dec 2026 09:00:00 GMT, Sat, 26 Dec 2026 11:00:00 GMT"}}, ""};
    });
    // A date is present but not in the HTTP date format, which is a different failure from a
    // missing header.
    server_.On("/malformed", [](const auto&) { return Reply{200, "OK", {{"Date", "26.12.2026 09:00"}}, ""}; });
    syncListener_ = DateTimeServerU::onSyncTime().Add([this](bool success) { results_.push_back(success); });
  }
  void TearDown() override {
    // The event is static and outlives the fixture, while the handler captures this, so it must be
    // removed before the fixture is destroyed.
    DateTimeServerU::onSyncTime().Remove(syncListener_);
    // The name is empty unless UseEndpoints ran.
    if (!contentDir_.empty()) std::filesystem::remove_all(contentDir_);
    CoreFixture::TearDown();
  }

  // Frames that also give the HTTP worker wall-clock time, until the sync attempt has ended.
  bool RunUntilSyncEnds() {
    // The limit is in real time because the reply comes over a real socket, however many frames
    // have run. A steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (DateTimeServerU::syncing()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // A content folder whose server-time settings list these endpoints.
  void UseEndpoints(const std::string& settingsText) {
    contentDir_ = MakeTempDir();
    std::filesystem::create_directories(contentDir_ + "/settings");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Reload reads it.
    std::ofstream(contentDir_ + "/settings/server-time.json") << settingsText;
    Engine::Application::SetContentPath(contentDir_);
    Vantiry::ServerTimeSettings::Reload();
  }

  // Dereferences the parse result without a check, so pass only headers that are well formed.
  static DateTime Expected(const char* header) { return *Vantiry::HttpDate::Parse(header); }

  LocalHttpServer server_;
  std::vector<bool> results_;
  int syncListener_ = 0;
  std::string contentDir_;
};

TEST_F(ServerTimeTest, EndpointWithoutDateIsSkippedAndTheNextOneCounts) {
  DateTimeServerU::SyncTime({server_.Url("/nodate"), server_.Url("/date")});
  EXPECT_TRUE(DateTimeServerU::syncing());
  ASSERT_TRUE(RunUntilSyncEnds());
  // Both endpoints were asked, yet a single result was reported: the event stands for the whole
  // list, not for each endpoint.
  EXPECT_EQ(server_.requests().size(), 2u);
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_TRUE(DateTimeServerU::synced());
  const Vantiry::TimeSpan offset = DateTimeServerU::UtcNow() - Expected(kServerDate);
  // The clock starts at the header's time and runs forward, so the difference cannot be negative
  // and is only the time passed since the reply.
  EXPECT_GE(offset.ticks, 0);
  EXPECT_LT(offset.TotalSeconds(), 1.0);
  EXPECT_EQ(DateTimeServerU::Now().kind(), Vantiry::DateTimeKind::Local);
}

TEST_F(ServerTimeTest, LaterFailureKeepsTheClockRunningFromTheLastSuccess) {
  DateTimeServerU::SyncTime({server_.Url("/date")});
  ASSERT_TRUE(RunUntilSyncEnds());
  const DateTime before = DateTimeServerU::UtcNow();
  // Both endpoints fail, so the attempt reports false, but the earlier success keeps the clock
  // synced.
  DateTimeServerU::SyncTime({server_.Url("/nodate"), server_.Url("/malformed")});
  ASSERT_TRUE(RunUntilSyncEnds());
  EXPECT_EQ(results_, (std::vector<bool>{true, false}));
  EXPECT_TRUE(DateTimeServerU::synced());
  const DateTime after = DateTimeServerU::UtcNow();
  Frames(60);  // one second of the device's real time
  EXPECT_NEAR((DateTimeServerU::UtcNow() - after).TotalSeconds(), 1.0, 1e-3);
  // The failed attempt did not set the clock back. The bound of 60 seconds leaves room for the
  // frames run while waiting.
  EXPECT_GE((after - before).ticks, 0);
  EXPECT_LT((after - Expected(kServerDate)).TotalSeconds(), 60.0);
}

TEST_F(ServerTimeTest, ASecondSyncWhileOneRunsIsRefused) {
  DateTimeServerU::SyncTime({server_.Url("/date")});
  DateTimeServerU::SyncTime({server_.Url("/later")});
  ASSERT_TRUE(RunUntilSyncEnds());
  // One request only: the second call was dropped rather than added to the running list or started
  // afterwards.
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests()[0].path, "/date");
}

TEST_F(ServerTimeTest, EmptyListAsksTheConfiguredEndpointsInOrderAndCutsADoubleDate) {
  UseEndpoints("{\"endpoints\": [\"" + server_.Url("/twice") + "\", \"" + server_.Url("/later") + "\"]}");
  EXPECT_EQ(Vantiry::TimeU::googleURL(), server_.Url("/twice"));
  // An empty list means the endpoints from the settings, starting with the first.
  DateTimeServerU::SyncTime({});
  ASSERT_TRUE(RunUntilSyncEnds());
  ASSERT_EQ(server_.requests().size(), 1u);
  EXPECT_EQ(server_.requests()[0].path, "/twice");
  // The first of the two dates counts; with the second the difference would be 7200 seconds. The
  // doubled header is a success, so /later is not asked.
  EXPECT_LT((DateTimeServerU::UtcNow() - Expected(kServerDate)).TotalSeconds(), 1.0);
}

TEST_F(ServerTimeTest, FailureLeavesTheClockUnsyncedWithDeviceTime) {
  Vantiry::DebugU::SetEnabled(true);
  Engine::LogCapture log;
  DateTimeServerU::SyncTime({server_.Url("/malformed"), server_.Url("/nodate")});
  ASSERT_TRUE(RunUntilSyncEnds());
  Vantiry::DebugU::SetEnabled(false);
  EXPECT_EQ(results_, std::vector<bool>{false});
  EXPECT_FALSE(DateTimeServerU::synced());
  EXPECT_TRUE(log.Contains("GetServerTime: DATE header string was malformed " + server_.Url("/malformed") +
                           "[26.12.2026 09:00]; "));
  EXPECT_TRUE(log.Contains("GetServerTime: " + server_.Url("/nodate") + " \"DATE\" header was not found;"));
  EXPECT_TRUE(log.Contains("SERVER TIME HEADERS[" + server_.Url("/nodate") + "]:\n01[  {"));
  // Without a successful sync UtcNow follows the device clock, so the two readings lie close
  // together.
  EXPECT_LT(std::abs((DateTimeServerU::UtcNow() - DateTime::DeviceUtcNow()).TotalSeconds()), 120.0);
}

TEST_F(ServerTimeTest, BrokenSettingsFallBackToHttpsDefaultsWithALogLine) {
  // Starts before the settings are reloaded, so that a message written while they are read is
  // caught.
  Engine::LogCapture log;
  // A number where a list of addresses belongs; the log line must name the file it came from.
  UseEndpoints("{\"endpoints\": 7}");
  EXPECT_EQ(Vantiry::TimeU::googleURL(), Vantiry::ServerTimeSettings::BuiltInEndpoints()[0]);
  EXPECT_TRUE(log.Contains(contentDir_ + "/settings/server-time.json"));
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  for (const std::string& url : Vantiry::ServerTimeSettings::BuiltInEndpoints()) EXPECT_EQ(url.rfind("https://", 0), 0u);
}

TEST_F(ServerTimeTest, ShippedSettingsUseHttps) {
  const auto& endpoints = Vantiry::ServerTimeSettings::endpoints();
  ASSERT_EQ(endpoints.size(), 2u);
  for (const std::string& url : endpoints) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

using DayCheckTest = CoreFixture;

TEST_F(DayCheckTest, TomorrowStoresALaterDayEvenWithoutSave) {
  Engine::PlayerPrefs::SetInt("PP_LastDate", 46382);
  // The same day is not a later one, even when saving is asked for.
  EXPECT_FALSE(Vantiry::TimeU::CheckForTomorrow(46382, true));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PP_LastDate"), 46382);
  // One day later gives true and is stored although the save flag is false; otherwise the next
  // call would report the same day as new again.
  EXPECT_TRUE(Vantiry::TimeU::CheckForTomorrow(46383, false));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("PP_LastDate"), 46383);
}

TEST_F(DayCheckTest, TodaySavesOnlyWhenAsked) {
  // Nothing is stored yet, so the answer is false, and without the flag no key is created either.
  EXPECT_FALSE(Vantiry::TimeU::CheckToday(false));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey("PP_LastToday"));
  // Still false, because the answer concerns the day stored before the call; this call stores
  // today, and the next one finds it.
  EXPECT_FALSE(Vantiry::TimeU::CheckToday(true));
  EXPECT_TRUE(Vantiry::TimeU::CheckToday(false));
}

}  // namespace
}  // namespace CoreTest
