/*
 * Runs the complete start-up load of the remote configuration and checks which values the game
 * ends up with. Load starts the loader, then alternates HTTP polling with engine frames until the
 * callback reports completion. Values come from a local file, from an in-process HTTP server or
 * from nowhere, and the tests follow the fallback from fetched values to stored copies to built-in
 * defaults. The source, the edition and any stored copies must be in place before Load is called.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "support/LocalHttpServer.h"
#include "RemoteConfigFixture.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineLoop.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::PlayerPrefs;
using Engine::RemoteConfigService;

class RemoteConfigLoaderTest : public RemoteConfigFixture {
 protected:
  void SetUp() override {
    RemoteConfigFixture::SetUp();
    // With a proxy variable set in the environment, requests for the local server could be routed
    // to that proxy instead.
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(name);
  }

  // Starts the loader and runs frames (polling the HTTP client) until it has applied the values.
  void Load() {
    int loaded = 0;
    Constants::LoadRemoteConfig([&loaded] { ++loaded; });
    // The bound keeps a lost callback from hanging the run. Frames 0 to 5 run without a pause; the
    // other 1994 sleep 2 ms each, which leaves a slow answer about four seconds.
    for (int frame = 0; frame < 2000 && loaded == 0; ++frame) {
      Engine::Http::Poll();
      loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
      if (frame > 5) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Fails both when the callback never came and when it ran twice within one frame.
    ASSERT_EQ(loaded, 1);
  }

  void UseUrl(const std::string& path) {
    RemoteConfigService::SetInstance(std::make_unique<Engine::JsonRemoteConfigService>(
        Engine::RemoteConfigSource::Url(server_.Url(path))));
  }

  // A member of the test object, so it exists before SetUp and is destroyed after TearDown.
  TestSupport::LocalHttpServer server_;
};

TEST_F(RemoteConfigLoaderTest, WithoutASourceTheGameRunsOnTheDefaults) {
  Load();
  EXPECT_FALSE(Constants::remoteTaskFinished);
  EXPECT_FALSE(Constants::remoteFetched);
  EXPECT_EQ(Constants::HERO_PRICE_CRYSTAL, 400);
  EXPECT_FALSE(PlayerPrefs::HasKey("remoteValueheroUnlockPrice"));
}

// Uses a store directory of its own, because the store has to be closed and reopened to play two
// starts of the process.
TEST_F(RemoteConfigLoaderTest, ARunWithARemoteFileAppliesItAndALaterRunAppliesTheStoredCopies) {
  const auto dataDir = std::filesystem::temp_directory_path() / "brightmarch-remote-loader-store";
  std::filesystem::remove_all(dataDir);
  ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
  // Values may be JSON text or numbers. In arenaConfigs the first part becomes the minimum
  // trophies for a win (10) and the last the unlock difference (15).
  std::ofstream(RemoteFile()) << R"({"heroUnlockPrice": "250", "arenaConfigs": "10|20|-5|-1|15",
                                     "freeChestConfig": "videotoopen|3600|1", "useFreeWeek": 1})";
  RemoteConfigService::UseLocalFile(RemoteFile().string());
  Load();
  EXPECT_TRUE(Constants::remoteTaskFinished);
  EXPECT_TRUE(Constants::remoteFetched);
  EXPECT_EQ(Constants::HERO_PRICE_CRYSTAL, 250);
  EXPECT_EQ(Constants::ARENA_TROPHIES_WIN_MIN, 10);
  EXPECT_EQ(Constants::ARENA_UNLOCK_DIFF, 15);
  EXPECT_EQ(Constants::FREECHEST_TYPE, Constants::FREE_CHEST_TYPE::VideoToOpen);
  EXPECT_EQ(Constants::FREE_CHEST_SPAN, 3600);
  EXPECT_TRUE(Constants::USE_FREEWEEK);
  const std::string firstRun = Snapshot();
  PlayerPrefs::Close();

  // The next start: the same store, no remote file.
  RestoreCompiledDefaults();
  // The JSON file still exists at this point, so the service has to be replaced for the second
  // start to have no source.
  RemoteConfigService::SetInstance(
      std::make_unique<Engine::JsonRemoteConfigService>(Engine::RemoteConfigSource{}));
  ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
  Load();
  EXPECT_FALSE(Constants::remoteFetched);
  EXPECT_EQ(Constants::HERO_PRICE_CRYSTAL, 250);
  EXPECT_EQ(Constants::FREE_CHEST_SPAN, 3600);
  // The comparison covers the other fields as well, so a value that was applied but not stored
  // would show up here.
  EXPECT_EQ(Snapshot(), firstRun);
  EXPECT_TRUE(Reports().empty());
  // The store is closed before its directory is deleted.
  PlayerPrefs::Close();
  std::filesystem::remove_all(dataDir);
}

// The file is valid and reachable, yet both flags stay false and the built-in values remain: price
// 400, span 28800, 20 cards.
TEST_F(RemoteConfigLoaderTest, ThePremiumEditionActivatesNothing) {
  Constants::VERSION = Constants::VERSIONS::PREMIUM;
  std::ofstream(RemoteFile()) << R"({"heroUnlockPrice": "250", "freeChestConfig": "video|60|0"})";
  RemoteConfigService::UseLocalFile(RemoteFile().string());
  Load();
  EXPECT_FALSE(Constants::remoteTaskFinished);
  EXPECT_FALSE(Constants::remoteFetched);
  EXPECT_EQ(Constants::HERO_PRICE_CRYSTAL, 400);
  EXPECT_EQ(Constants::FREE_CHEST_SPAN, 28800);
  EXPECT_EQ(Constants::HERO_UNLOCK_CARD_AMOUNT, 20);
}

TEST_F(RemoteConfigLoaderTest, ValuesFetchedOverHttpAreApplied) {
  server_.On("/remote.json", [](const auto&) {
    return TestSupport::LocalHttpServer::Reply{200,
                                          "OK",
                                          {{"Content-Type", "application/json"}},
                                          R"({"heroUnlockPrice": 320, "chestNoSkins": "0"})"};
  });
  UseUrl("/remote.json");
  Load();
  EXPECT_TRUE(Constants::remoteFetched);
  EXPECT_EQ(Constants::HERO_PRICE_CRYSTAL, 320);
  EXPECT_FALSE(Constants::CHEST_NO_SKINS);
  // One load sends exactly one request.
  EXPECT_EQ(server_.requests().size(), 1u);
}

// The answer has status 200, so the transfer works and only the parsing fails. remoteTaskFinished
// then says that the attempt ended, while remoteFetched stays false because nothing was activated.
// The stored 275 wins over the default of 400 and is not overwritten.
TEST_F(RemoteConfigLoaderTest, AMalformedRemoteAnswerIsReportedAndTheStoredCopiesServe) {
  PlayerPrefs::SetString("remoteValueheroUnlockPrice", "275");
  server_.On("/remote.json", [](const auto&) {
    return TestSupport::LocalHttpServer::Reply{200, "OK", {}, R"({"heroUnlockPrice": )"};
  });
  UseUrl("/remote.json");
  // Must exist before Load, since it has to be listening when the message is written.
  Engine::LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains(server_.Url("/remote.json") + ": not valid JSON")) << log.text();
  EXPECT_TRUE(Constants::remoteTaskFinished);
  EXPECT_FALSE(Constants::remoteFetched);
  EXPECT_EQ(Constants::HERO_PRICE_CRYSTAL, 275);
  EXPECT_EQ(PlayerPrefs::GetString("remoteValueheroUnlockPrice"), "275");
}

}  // namespace
