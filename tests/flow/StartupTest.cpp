#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "config/Constants.h"
#include "config/MapInformation.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "core/CoroutineHelper.h"
#include "core/DateTimeServerU.h"
#include "core/GameTimer.h"
#include "core/TimeU.h"
#include "flow/KeepOnScene.h"
#include "config/LiveProfile.h"
#include "flow/OldUserMigrations.h"
#include "flow/SplashScreen.h"
#include "flow/StartupSettings.h"
#include "flow/StartupTimers.h"
#include "localization/LanguageLoader.h"
#include "localization/Strings.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/SecurePreferences.h"
#include "support/LocalHttpServer.h"

namespace {

using Engine::PlayerPrefs;
using Engine::SceneManager;
using ::testing::ElementsAre;

constexpr int kStartFrames = 60 * 30;

class StartupTest : public FlowFixture {
 protected:
  // From the logo scene to `target`, noting the largest wait budget the start-up set.
  void StartGame(const std::string& target) {
    SceneManager::LoadScene("LogoScene");
    for (int i = 0; i < kStartFrames && SceneManager::GetActiveScene().name() != target; ++i) {
      largestBudget_ = std::max(largestBudget_, SplashScreen::dlTime);
      if (SceneManager::GetActiveScene().name() == "SplashScene" && splashAt_ < 0)
        splashAt_ = Engine::Time::realtimeAsDouble();
      if (SceneManager::GetActiveScene().name() == "LoadingScene" && loadingAt_ < 0)
        loadingAt_ = Engine::Time::realtimeAsDouble();
      Frames(1);
    }
    ASSERT_EQ(SceneManager::GetActiveScene().name(), target) << log_->text();
  }

  static int ProfileInt(const std::string& key) { return LiveProfile().RestoreInt(key); }

  // A time server's answer without a date.
  static TestSupport::LocalHttpServer::Reply Unavailable() {
    TestSupport::LocalHttpServer::Reply reply;
    reply.status = 503;
    reply.reason = "Service Unavailable";
    return reply;
  }
  // Frames, their HTTP answers taken, while `condition` holds, for at most `seconds` of the machine's
  // clock (the answers come on it).
  void FramesWhile(const std::function<bool()>& condition, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (condition() && std::chrono::steady_clock::now() < deadline) {
      Engine::Http::Poll();
      Frames(1);
    }
  }

  // "name" or "name level" for each analytics event written so far (its backend line).
  static std::vector<std::string> Events() {
    std::vector<std::string> events;
    std::ifstream in(AnalyticsController::eventLogPath());
    for (std::string line; std::getline(in, line);) {
      const Engine::Json record = Engine::Json::parse(line, nullptr, false);
      if (!record.is_object() || !record.contains("event") || record["service"] != "backend") continue;
      std::string event = record["event"].get<std::string>();
      if (record["params"].contains("level")) event += " " + record["params"]["level"].get<std::string>();
      events.push_back(event);
    }
    return events;
  }

  float largestBudget_ = 0;
  double splashAt_ = -1;
  double loadingAt_ = -1;
};

TEST_F(StartupTest, FreshInstallWithoutNetworkStartsTheTutorialMatchThroughTheLoadingScene) {
  StartGame("InitialScene");
  EXPECT_THAT(LoadedScenes(), ElementsAre("LogoScene (single)", "SplashScene (single)", "LoadingScene (single)",
                                          "InitialScene (single)"));
  EXPECT_FLOAT_EQ(largestBudget_, SplashScreen::kRemoteWaitNewPlayer);
  // Fade-in, the start steps and at most the whole wait budget.
  EXPECT_LT(loadingAt_ - splashAt_, 0.42 + SplashScreen::kRemoteWaitNewPlayer + 1.0);
  EXPECT_EQ(ProfileInt(SaveKey::GOLD), Constants::INITIAL_GOLD);
  EXPECT_EQ(ProfileInt(SaveKey::CRYSTALS), 20);
  EXPECT_EQ(PlayerPrefs::GetInt(OldUserMigrations::kNextStepKey), 9);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::GAMEFLOW_NEW_USER_ONLY), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::GAMEFLOW_HERO_UNLOCK_CARD_AMOUNT_CONFIG), 1);
  EXPECT_TRUE(SecurePreferences::initialized());
  EXPECT_THAT(Events(), ::testing::IsSupersetOf({"v3newUser", "v3newVersion", "v3firstFlow_00_tutorialHero",
                                                 "v3firstFlow_00_tutorialHeroshade", "v3arenaStart v3level -01"}));

  // The tutorial match takes the loading screen away without a tap, and the sound comes back.
  EXPECT_NE(Engine::GameObject::Find("loadingCamera"), nullptr);
  Frames(120);
  EXPECT_EQ(KeepOnScene::instance(), nullptr);
  EXPECT_EQ(Engine::GameObject::Find("loadingCamera"), nullptr);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1.0f);

  // A second start before the tutorial is done: the same match, no second starting purse, and
  // the shorter wait now that the tutorial's hero is stored.
  Restart();
  largestBudget_ = 0;
  StartGame("InitialScene");
  EXPECT_FLOAT_EQ(largestBudget_, SplashScreen::kRemoteWaitKnownPlayer);
  EXPECT_EQ(ProfileInt(SaveKey::GOLD), Constants::INITIAL_GOLD);
  EXPECT_EQ(ProfileInt(SaveKey::CRYSTALS), 20);
  const std::vector<std::string> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "v3newUser"), 1);
}

TEST_F(StartupTest, CompletedTutorialGoesToTheMenuWhichDismissesItsLoadingScreen) {
  LiveProfile().Save(SaveKey::TUTORIAL_COMPLETED, 1, true);
  StartGame("MainMenu_03");
  Frames(120);
  EXPECT_THAT(LoadedScenes(), ElementsAre("LogoScene (single)", "SplashScene (single)", "LoadingScene (single)",
                                          "MainMenu_03 (single)", "MainMenu_03UI (additive)"));
  EXPECT_EQ(KeepOnScene::instance(), nullptr);
  EXPECT_EQ(ProfileInt(SaveKey::GOLD), 0);
}

TEST_F(StartupTest, SavedLanguageLoadsTwiceAndTheSecondAboutCarriesTheStageVersion) {
  LiveProfile().Save(SaveKey::TUTORIAL_COMPLETED, 1, true);
  PlayerPrefs::SetInt(LanguageLoader::ProfileKey(kChosenLanguageKey), 1);
  PlayerPrefs::SetInt(LanguageLoader::ProfileKey("_portugueseLanguage"), 1);
  StartGame("MainMenu_03");
  EXPECT_EQ(Strings::CULTURE_NAME, "pt-BR");
  ASSERT_FALSE(Constants::STAGES_VERSION.empty());
  const std::string about = Strings::ABOUT.str();
  EXPECT_NE(about.find(" - " + Constants::STAGES_VERSION + "\n"), std::string::npos) << about;
  EXPECT_TRUE(about.ends_with(Constants::GAME_REVISION)) << about;
  LanguageLoader::SetLanguage(Language::ENGLISH);
  LanguageLoader::RunTable(Language::ENGLISH, false);
}

TEST_F(StartupTest, OldSaveIsMigratedOnceAndLaterStartsSkipEveryStep) {
  PlayerPrefs::SetInt(SaveKey::GAMEFLOW_PLAYTIMES, 12);
  StartGame("MainMenu_03");
  EXPECT_EQ(ProfileInt(SaveKey::TUTORIAL_COMPLETED), 1);
  EXPECT_EQ(ProfileInt(SaveKey::StageKey(-1, SaveKey::MAP_MAIN_OBJECTIVE)), 1);
  EXPECT_EQ(ProfileInt(SaveKey::TUTORIAL_MENU_STEP), 5);
  EXPECT_EQ(ProfileInt(SaveKey::NEW03_DISPLAYED), 1);
  // The migrations run before the configuration applies, so they see the compiled pre-match amount.
  EXPECT_EQ(LiveProfile().prematchCount(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(OldUserMigrations::kControlSchemePopupKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::GAMEFLOW_HERO_UNLOCK_CARD_AMOUNT_CONFIG), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(SaveKey::GAMEFLOW_NEW_USER_ONLY));
  EXPECT_EQ(Constants::SESSION_NUMBER(), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(OldUserMigrations::kNextStepKey), 9);
  EXPECT_EQ(ProfileInt(SaveKey::GOLD), 0);  // an old player gets no starting purse

  // Changes a rerun would undo.
  PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, 1);
  PlayerPrefs::SetInt(SaveKey::GAMEFLOW_HERO_UNLOCK_CARD_AMOUNT_CONFIG, 5);
  PlayerPrefs::SetString(Constants::kDefaultCharacterKey, "0");
  PlayerPrefs::Save();
  Restart();
  largestBudget_ = 0;
  StartGame("MainMenu_03");
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::CONTROL_SCHEME), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SaveKey::GAMEFLOW_HERO_UNLOCK_CARD_AMOUNT_CONFIG), 5);
  EXPECT_EQ(Constants::SESSION_NUMBER(), 4);
  EXPECT_FLOAT_EQ(largestBudget_, SplashScreen::kRemoteWaitKnownPlayer);
}

TEST_F(StartupTest, CreatesTheSixTimersDisabledWithTheirIntervalsAndMaxima) {
  StartGame("LoadingScene");
  struct Expected {
    const char* id;
    int intervalSeconds;
    int maxValue;
  };
  const Expected expected[] = {{StartupTimers::kFreeChest, Constants::FREE_CHEST_SPAN, 1},
                               {StartupTimers::kMatchChest, 3600, 2},
                               {StartupTimers::kChestOpenSlot, 30, 1},
                               {StartupTimers::kChestOpenSlot2, 30, 1},
                               {StartupTimers::kChestOpenSlot3, 30, 1},
                               {StartupTimers::kFreeHeroCard, 3600, 2}};
  const auto timers = Engine::GameObject::FindObjectsOfType<Vantiry::Game::GameTimer>(true);
  ASSERT_EQ(timers.size(), 6u);
  for (const Expected& want : expected) {
    SCOPED_TRACE(want.id);
    const auto found = std::find_if(timers.begin(), timers.end(), [&](auto* timer) { return timer->id() == want.id; });
    ASSERT_NE(found, timers.end());
    EXPECT_EQ((*found)->intervalSeconds(), want.intervalSeconds);
    EXPECT_EQ((*found)->maxValue(), want.maxValue);
    // Only the applied configuration fetches the free chest's timer, which enables it.
    EXPECT_EQ((*found)->enabled(), std::string(want.id) == StartupTimers::kFreeChest);
  }
}

TEST_F(StartupTest, RemoteServicesThatNeverReportDelayButDoNotBlockTheStart) {
  FirebaseController::SetDependencyCheck([](FirebaseController::Completion) {});
  StartGame("InitialScene");
  EXPECT_TRUE(log_->Contains("the remote services did not report their start"));
  EXPECT_FALSE(FirebaseController::isAvailable());
}

// A configured time server that fails is asked again, a second later: the retry must not fall back
// to the built-in servers, which a player (or a test) pointed the game away from. The second is the
// machine's, though the headless clock runs far ahead of it (a retry a simulated second later asked
// the resolver many times a second).
TEST_F(StartupTest, AFailedClockSyncIsRetriedAtTheConfiguredServerARealSecondLater) {
  TestSupport::LocalHttpServer server;
  std::mutex mutex;
  std::vector<std::chrono::steady_clock::time_point> asked;
  server.On("/date", [&](const TestSupport::LocalHttpServer::Request&) {
    {
      std::lock_guard lock(mutex);
      asked.push_back(std::chrono::steady_clock::now());
    }
    return Unavailable();
  });
  StartupSettings::current().serverTimeUrl = server.Url("/date");
  StartGame("InitialScene");
  FramesWhile([&] { return server.requests().size() < 2; }, 20);
  ASSERT_GE(server.requests().size(), 2u);
  EXPECT_FALSE(Vantiry::DateTimeServerU::synced());
  std::lock_guard lock(mutex);
  EXPECT_GE(asked[1] - asked[0], std::chrono::milliseconds(950));
}

// An answer the server keeps back until the test lets it go (or it goes out of scope).
class HeldAnswers {
 public:
  ~HeldAnswers() { Release(); }
  void Wait() {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, std::chrono::minutes(1), [this] { return free_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    free_ = true;
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool free_ = false;
};

// The names of the routine hosts under the coroutine helper, in their order.
std::vector<std::string> RoutineHosts() {
  std::vector<std::string> names;
  const Engine::Transform* helper = Vantiry::CoroutineHelper::instance()->transform();
  for (int i = 0; i < helper->childCount(); ++i) names.push_back(helper->GetChild(i)->gameObject()->name());
  return names;
}

// Whether a clock lookup is under way or its retry is waiting when a run ends is the network's
// timing: the scenes hold the same objects either way, so that two runs of one seed leave the same
// state.
TEST_F(StartupTest, TheClockLeavesTheSameObjectsWhileALookupIsUnderWayAsWhileItsRetryWaits) {
  TestSupport::LocalHttpServer server;
  HeldAnswers held;
  server.On("/date", [&](const TestSupport::LocalHttpServer::Request&) {
    held.Wait();
    return Unavailable();
  });
  StartupSettings::current().serverTimeUrl = server.Url("/date");
  StartGame("InitialScene");
  // A lookup that ran out of time while the start-up went on is followed by another one, held too.
  FramesWhile([] { return !Vantiry::DateTimeServerU::syncing(); }, 60);
  ASSERT_TRUE(Vantiry::DateTimeServerU::syncing());
  const std::vector<std::string> looking = RoutineHosts();
  EXPECT_THAT(looking, ::testing::Contains(Vantiry::TimeU::kRoutineTag));

  // The failed answer starts the retry's wait, which cannot end in the frame that started it.
  held.Release();
  FramesWhile([] { return Vantiry::DateTimeServerU::syncing(); }, 60);
  ASSERT_FALSE(Vantiry::DateTimeServerU::syncing());
  EXPECT_EQ(RoutineHosts(), looking);
}

TEST_F(StartupTest, MissingTutorialStageFallsBackToTheMenu) {
  SceneManager::LoadScene("LogoScene");
  bool removed = false;
  for (int i = 0; i < kStartFrames && SceneManager::GetActiveScene().name() != "MainMenu_03"; ++i) {
    Frames(1);
    if (!removed && MapInformation::campaining.Contains(-1)) {
      // Rebuild the table without the tutorial stage as soon as the start-up has loaded it.
      SbyteTable<MapInformation::StagePtr> withoutTutorial;
      for (const auto& [id, stage] : MapInformation::campaining)
        if (id != -1) withoutTutorial.Add(id, stage);
      MapInformation::campaining = withoutTutorial;
      removed = true;
    }
  }
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu_03");
  EXPECT_TRUE(log_->Contains("the tutorial match could not be loaded"));
}

TEST(PublicAddressTest, TakesTheTextBetweenTheColonAndTheMarkup) {
  struct Case {
    const char* page;
    const char* address;
  };
  const Case cases[] = {{"Current IP Address: 1.2.3.4</body></html>", "1.2.3.4"},
                        {"<html>no address here", ""},
                        {"Address: 5.6.7.8 and no markup", ""},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(SplashScreen::ParsePublicAddress(c.page), c.address) << c.page;
}

}  // namespace
