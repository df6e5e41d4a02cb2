/*
 * Checks the remote configuration service from the choice of its source to the values it hands
 * out. Most tests script a loopback HTTP server, build a service on one of its addresses, then
 * fetch, activate and read. A fetch over HTTP finishes only while the client is polled, which
 * Await does, and fetched values show only after an activation. The address rules, the settings
 * file and the number parsing are checked without a server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/LocalHttpServer.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/remoteconfig/JsonRemoteConfigService.h"

namespace Engine {
namespace {

using TestSupport::LocalHttpServer;
using Reply = LocalHttpServer::Reply;
using Status = RemoteConfigService::LastFetchStatus;
using Reason = RemoteConfigService::FetchFailureReason;
using Source = RemoteConfigService::ValueSource;

constexpr std::chrono::seconds kThirtyMinutes{30 * 60};

// Gives the same path for the same name on each call and creates nothing, so a test that needs a
// clean start removes what is there first.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("brightmarch-remoteconfig-" + name);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // caller reads the file. Earlier content is replaced.
  std::ofstream(path) << text;
}

// Polls the HTTP client as the main loop would until the task is done or 10 s pass.
bool Await(const std::shared_ptr<RemoteConfigTask>& task) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // A task that is already done returns true without a single poll. On a timeout the result is
  // false and the task is still pending, so callers assert on it before they look at the outcome.
  while (!task->isDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Http::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class RemoteConfigServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An HTTP client that honours these variables would send the loopback requests to a proxy
    // instead of the test's server.
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(name);
  }
  void TearDown() override {
    // This runs while server_ still exists, since members are destroyed after TearDown. The shared
    // instance is reset as well, because UseLocalFile changes it for the whole process.
    Http::Shutdown();
    RemoteConfigService::ResetInstance();
  }

  JsonRemoteConfigService ServiceFor(const std::string& path) {
    return JsonRemoteConfigService(RemoteConfigSource::Url(server_.Url(path)));
  }
  void Serve(const std::string& path, std::string body, int status = 200) {
    // The handler keeps its own copy of the body, as it runs long after the arguments of this call
    // are gone.
    server_.On(path, [body, status](const auto&) { return Reply{status, "X", {}, body}; });
  }

  LocalHttpServer server_;
};

TEST(RemoteConfigSourceTest, OnlyHttpsOrLoopbackHttpIsAllowed) {
  const std::pair<const char*, bool> cases[] = {
      {"https://config.example.org/remote.json", true},
      {"HTTPS://config.example.org", true},
      {"http://127.0.0.1:8080/remote.json", true},
      {"http://localhost/remote.json", true},
      {"http://[::1]:9000/x", true},
      {"http://config.example.org/remote.json", false},
      {"http://127.0.0.1.example.org/x", false},
      {"http://127.0.0.1@example.org/x", false},
      {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"config.example.org/remote.json", false},
  };
  for (const auto& [url, allowed] : cases) {
    std::string reason;
    EXPECT_EQ(RemoteConfigSource::IsAllowedUrl(url, reason), allowed) << url;
    EXPECT_EQ(reason.empty(), allowed) << url;
  }
}

TEST(RemoteConfigSourceTest, SettingsFileGivesTheAddressOrNoSource) {
  const auto dir = TempFile("settings");
  const auto file = dir / RemoteConfigSource::kSettingsFile;
  // Clears what an earlier run may have left, so the first check meets a folder without a settings
  // file.
  std::filesystem::remove_all(dir);
  EXPECT_EQ(RemoteConfigSource::FromSettings(dir.string()).kind, RemoteConfigSource::Kind::None);

  struct Case {
    const char* text;
    RemoteConfigSource::Kind kind;
    const char* logged;
  };
  // A null third field means that nothing may be logged as an error: an empty address is a valid
  // way to have no source, while a refused or unreadable one must be reported along with the
  // file's path.
  const Case cases[] = {
      {R"({"url": ""})", RemoteConfigSource::Kind::None, nullptr},
      {R"({"url": "https://config.example.org/r.json"})", RemoteConfigSource::Kind::Url, nullptr},
      {R"({"url": "http://config.example.org/r.json"})", RemoteConfigSource::Kind::None, "refused address"},
      {R"({"url": 12})", RemoteConfigSource::Kind::None, "is not a text"},
      {R"({"url": )", RemoteConfigSource::Kind::None, "not a JSON object"},
  };
  for (const auto& c : cases) {
    WriteFile(file, c.text);
    LogCapture log;
    const auto source = RemoteConfigSource::FromSettings(dir.string());
    EXPECT_EQ(source.kind, c.kind) << c.text;
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << log.text();
      EXPECT_TRUE(log.Contains(file.string())) << log.text();
    } else {
      EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0) << log.text();
    }
  }
  std::filesystem::remove_all(dir);
}

// The whole text must be a number once the spaces around it are dropped, so "12abc" gives nothing
// rather than 12. One past INT64_MAX also gives nothing instead of wrapping or being clamped.
TEST(RemoteConfigValueTest, LongValueReadsWholeSixtyFourBitIntegersOnly) {
  const std::pair<const char*, std::optional<int64_t>> cases[] = {
      {"42", 42},
      {" -7 ", -7},
      {"+5", 5},
      {"5000000000", 5'000'000'000LL},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", std::nullopt},
      {"1.5", std::nullopt},
      {"12abc", std::nullopt},
      {"", std::nullopt},
      {"true", std::nullopt},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ((RemoteConfigService::ConfigValue{text, Source::Remote}.LongValue()), expected) << text;
}

TEST_F(RemoteConfigServiceTest, FetchAndActivateOverHttpGiveTheRemoteValues) {
  Serve(
      "/remote.json",
      R"({"text": " spaced ", "big": 5000000000, "flag": true, "ladder": {"baseMaxRank": 9}, "gone": null})");
  auto service = ServiceFor("/remote.json");
  ASSERT_TRUE(service.isAvailable());
  ASSERT_TRUE(Await(service.SetDefaultsAsync({{"text", "default"}, {"onlyDefault", "d"}})));
  EXPECT_EQ(service.GetValue("text")->source, Source::Default);

  const auto fetch = service.FetchAsync(kThirtyMinutes);
  ASSERT_TRUE(Await(fetch));
  EXPECT_TRUE(fetch->isCompletedSuccessfully()) << fetch->error();
  EXPECT_EQ(service.info().lastFetchStatus, Status::Success);
  EXPECT_EQ(service.GetValue("text")->text, "default");  // not active yet

  const auto activate = service.ActivateAsync();
  ASSERT_TRUE(Await(activate));
  EXPECT_TRUE(activate->isCompletedSuccessfully());
  EXPECT_EQ(service.GetValue("text")->text, " spaced ");
  EXPECT_EQ(service.GetValue("text")->source, Source::Remote);
  EXPECT_EQ(service.GetValue("big")->LongValue(), 5'000'000'000LL);
  EXPECT_EQ(service.GetValue("flag")->text, "true");
  // An object is handed out as compact JSON text: the space after the colon in the served body is
  // gone.
  EXPECT_EQ(service.GetValue("ladder")->text, R"({"baseMaxRank":9})");
  EXPECT_EQ(service.GetValue("onlyDefault")->source, Source::Default);
  // A null in the answer reads like a key that was never there.
  EXPECT_FALSE(service.GetValue("gone"));
  EXPECT_FALSE(service.GetValue("nowhere"));
  // Setting defaults and activating send nothing; the single request is the fetch.
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(RemoteConfigServiceTest, AFreshFetchIsServedFromTheCacheUntilItExpires) {
  Serve("/remote.json", R"({"a": "1"})");
  auto service = ServiceFor("/remote.json");
  ASSERT_TRUE(Await(service.FetchAsync(kThirtyMinutes)));
  // Not awaited: an answer from the cache is complete as soon as the call returns. The zero age
  // below makes the same cached answer too old, hence the second request.
  const auto cached = service.FetchAsync(kThirtyMinutes);
  EXPECT_TRUE(cached->isCompletedSuccessfully());
  EXPECT_EQ(server_.requests().size(), 1u);
  const auto expired = service.FetchAsync(std::chrono::seconds(0));
  ASSERT_TRUE(Await(expired));
  EXPECT_TRUE(expired->isCompletedSuccessfully());
  EXPECT_EQ(server_.requests().size(), 2u);
}

TEST_F(RemoteConfigServiceTest, AMalformedAnswerIsReportedWithItsSourceAndKeepsTheValuesInUse) {
  Serve("/good.json", R"({"a": "remote"})");
  // The brackets balance, so this is well-formed JSON refused for its depth alone. The string must
  // outlive the table below, which keeps only a pointer to its text.
  const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const struct {
    const char* path;
    const char* body;
    int status;
    const char* reason;
  } cases[] = {
      {"/broken.json", R"({"a": )", 200, "not valid JSON"},
      {"/array.json", R"(["a", "b"])", 200, "not a JSON object"},
      {"/error.json", "oops", 500, "status 500"},
      {"/deep.json", deep.c_str(), 200, "nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    Serve(c.path, c.body, c.status);
    auto service = ServiceFor("/good.json");
    ASSERT_TRUE(Await(service.FetchAsync(kThirtyMinutes)));
    ASSERT_TRUE(service.ActivateAsync()->isCompletedSuccessfully());

    // A second service that has never fetched anything, so after the failure it has nothing to
    // activate and no value for "a".
    auto broken = ServiceFor(c.path);
    LogCapture log;
    const auto fetch = broken.FetchAsync(kThirtyMinutes);
    ASSERT_TRUE(Await(fetch));
    EXPECT_TRUE(fetch->isFaulted()) << c.path;
    EXPECT_TRUE(log.Contains(server_.Url(c.path))) << log.text();
    EXPECT_TRUE(log.Contains(c.reason)) << log.text();
    EXPECT_EQ(broken.info().lastFetchStatus, Status::Failure);
    EXPECT_EQ(broken.info().lastFetchFailureReason, Reason::Error);
    EXPECT_TRUE(broken.ActivateAsync()->isFaulted()) << "nothing fetched, nothing to activate";
    EXPECT_FALSE(broken.GetValue("a"));
  }
}

TEST_F(RemoteConfigServiceTest, AFailedFetchAfterAnActivationLeavesTheActiveValues) {
  bool broken = false;
  // The flag is captured by reference, so setting it later changes what the same address answers.
  server_.On("/remote.json", [&broken](const auto&) {
    return Reply{200, "OK", {}, broken ? "{not json" : R"({"a": "first"})"};
  });
  auto service = ServiceFor("/remote.json");
  ASSERT_TRUE(Await(service.FetchAsync(kThirtyMinutes)));
  ASSERT_TRUE(service.ActivateAsync()->isCompletedSuccessfully());
  broken = true;
  LogCapture log;
  const auto refetch = service.FetchAsync(std::chrono::seconds(0));
  ASSERT_TRUE(Await(refetch));
  EXPECT_TRUE(refetch->isFaulted());
  // Activation still succeeds here, unlike on a service without any good fetch, and the values of
  // the first fetch stay in use.
  EXPECT_TRUE(service.ActivateAsync()->isCompletedSuccessfully());
  EXPECT_EQ(service.GetValue("a")->text, "first");
}

TEST_F(RemoteConfigServiceTest, ATooManyRequestsAnswerThrottlesLaterFetches) {
  server_.On("/remote.json", [](const auto&) {
    return Reply{429, "Too Many Requests", {{"Retry-After", "120"}}, ""};
  });
  auto service = ServiceFor("/remote.json");
  LogCapture log;
  // Taken before the request goes out, so the throttle's end is at least 120 s after it however
  // long the answer takes.
  const auto before = RemoteConfigService::Clock::now();
  ASSERT_TRUE(Await(service.FetchAsync(kThirtyMinutes)));
  const auto info = service.info();
  EXPECT_EQ(info.lastFetchStatus, Status::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, Reason::Throttled);
  EXPECT_GE(info.throttledEndTime, before + std::chrono::seconds(120));

  // Age zero rules out the cache, so the unchanged request count shows that the throttle refused
  // this fetch without asking the server.
  const auto refused = service.FetchAsync(std::chrono::seconds(0));
  EXPECT_TRUE(refused->isFaulted());
  EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(RemoteConfigServiceTest, ALocalFileServesAsTheSource) {
  const auto file = TempFile("local.json");
  WriteFile(file, R"({"heroUnlockPrice": "250"})");
  RemoteConfigService::UseLocalFile(file.string());
  auto& service = RemoteConfigService::instance();
  EXPECT_TRUE(service.isAvailable());
  EXPECT_EQ(service.sourceName(), "file " + file.string());
  const auto fetch = service.FetchAsync(kThirtyMinutes);
  // No Await here: a fetch from a file is finished when the call returns.
  ASSERT_TRUE(fetch->isDone());
  EXPECT_TRUE(fetch->isCompletedSuccessfully());
  ASSERT_TRUE(service.ActivateAsync()->isCompletedSuccessfully());
  EXPECT_EQ(service.GetValue("heroUnlockPrice")->LongValue(), 250);

  std::filesystem::remove(file);
  // Naming a missing file is accepted; the failure appears only at the fetch. The instance is
  // asked for again from here on, and the earlier reference is no longer used.
  RemoteConfigService::UseLocalFile(file.string());
  LogCapture log;
  EXPECT_TRUE(RemoteConfigService::instance().FetchAsync(kThirtyMinutes)->isFaulted());
  EXPECT_TRUE(log.Contains("cannot be read")) << log.text();
}

TEST_F(RemoteConfigServiceTest, WithoutASourceTheServiceIsUnavailableAndAnswersDefaults) {
  JsonRemoteConfigService service{RemoteConfigSource{}};
  EXPECT_FALSE(service.isAvailable());
  // Not awaited, yet the default is readable below although both the fetch and the activation
  // fail.
  service.SetDefaultsAsync({{"a", "d"}});
  LogCapture log;
  EXPECT_TRUE(service.FetchAsync(kThirtyMinutes)->isFaulted());
  EXPECT_TRUE(service.ActivateAsync()->isFaulted());
  EXPECT_EQ(service.GetValue("a")->text, "d");
}

TEST_F(RemoteConfigServiceTest, ARequestThatOutlivesItsServiceIsHarmless) {
  Serve("/remote.json", R"({"a": "1"})");
  std::shared_ptr<RemoteConfigTask> fetch;
  {
    auto service = ServiceFor("/remote.json");
    // The test does not poll before the service is destroyed at the end of this block; Await does
    // so afterwards. The task must therefore complete without its service, kept alive by the
    // shared pointer outside.
    fetch = service.FetchAsync(kThirtyMinutes);
  }
  ASSERT_TRUE(Await(fetch));
  EXPECT_TRUE(fetch->isCompletedSuccessfully());
}

}  // namespace
}  // namespace Engine
