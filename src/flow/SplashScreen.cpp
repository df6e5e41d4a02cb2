/*
 * Takes the game from its first scene to a match or the menu. Awake sets up what the later steps
 * use, Start fades in, and the end of that fade launches StartRoutine, a coroutine that spreads
 * its steps over several frames and finally starts StartGame. Many steps run through Guarded, so
 * one that throws is logged and the next still runs. The static dlTime links the routine with the
 * configuration load: StartRoutine counts it down, and OnLoaded sets it to zero to end the wait
 * early.
 */
#include "flow/SplashScreen.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "config/ArenaInfoLoader.h"
#include "config/Constants.h"
#include "config/DateTimeLogic.h"
#include "config/HeroInformation.h"
#include "config/MapInfoLoader.h"
#include "config/MapInformation.h"
#include "config/Profile.h"
#include "config/LiveProfile.h"
#include "config/SaveKey.h"
#include "control/BackButtonManager.h"
#include "core/CoroutineHelper.h"
#include "core/DateTimeServerU.h"
#include "core/DebugU.h"
#include "core/GameDataManager.h"
#include "core/GameTimerManager.h"
#include "core/TimeU.h"
#include "economy/LootConfig.h"
#include "flow/AdsServiceHost.h"
#include "flow/ConsoleText.h"
#include "flow/DeveloperMatch.h"
#include "flow/LoadSplash.h"
#include "flow/LoadingManager.h"
#include "flow/OldUserMigrations.h"
#include "flow/SceneTransitionEffect.h"
#include "flow/StartupSettings.h"
#include "flow/StartupTimers.h"
#include "localization/AboutInfo.h"
#include "localization/SplashLoadLanguage.h"
#include "localization/Strings.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/net/Http.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "services/PlayEvents.h"
#include "services/Notification.h"
#include "services/PushController.h"
#include "services/SecurePreferences.h"
#include "units/DamageTableData.h"
#include "units/DataTableAsset.h"

namespace {

using Engine::PlayerPrefs;

constexpr const char* kLogContext = "Splash";
constexpr int kTutorialStageId = -1;
constexpr const char* kTryHeroKey = "_TryHero";

// Kept outside the component because the subscription outlives any one SplashScreen; 0 until
// SyncClock first subscribes.
int& SyncSubscription() {
  static int id = 0;
  return id;
}

// The stage file as the remote service holds it now, not the copy cached for other keys; empty
// while the remote back-end is not ready.
std::string RemoteStagesText() {
  if (!FirebaseController::isAvailable()) return {};
  const auto value = Engine::RemoteConfigService::instance().GetValue(Constants::STAGES_REMOTE_CONFIG_ID);
  return value ? value->text : std::string{};
}

void EnsureTimerManager() {
  using Vantiry::Game::GameTimerManager;
  // A manager that is still alive is kept, so another visit to the scene does not add a second
  // one.
  if (GameTimerManager::instance()) return;
  Engine::GameObject::Create("_GameTimerManager")->AddComponent<GameTimerManager>();
}

}  // namespace

void SplashScreen::Reflect(Engine::Reflector& r) {
  r.Field("multilanguageGroup", multilanguageGroup);
  r.Field("blackScreenMultiLanguage", blackScreenMultiLanguage);
}

void SplashScreen::Awake() {
  SceneTransitionEffect::instance()->SetFullBlack();
  Engine::Time::SetTargetFrameRate(kTargetFrameRate);
  const StartupSettings& settings = StartupSettings::current();
  SecurePreferences::Init(settings.prefsPassword, settings.prefsSalt);
  LiveProfile();
  LoadingManager::Ensure();
  EnsureTimerManager();
  // The About text of every language shows the stage data's version and the revision.
  AboutInfo::SetStagesVersionSource([] { return Constants::STAGES_VERSION; });
  AboutInfo::SetGameRevisionSource([] { return Constants::GAME_REVISION; });
  // The callback loads the splash scene again, so the whole start-up can run more than once in a
  // process. Steps that subscribe, create objects or start services have to allow for that.
  Profile::Install(SaveDeletedServices{[] { Engine::SceneManager::LoadScene(LoadSplash::kSplashScene); }});
}

void SplashScreen::Start() {
  // The fade object outlives this scene, so its callback holds a Ref and tests it; a plain this
  // could be gone by the time the fade ends.
  Engine::Ref<SplashScreen> self = this;
  SceneTransitionEffect::instance()->FadeToTransparent([self] {
    if (self) self->StartCoroutine(self->StartRoutine());
  });
}

// The action runs to its end before this returns, so it suits plain functions and not coroutines.
// Only exceptions derived from std::exception are caught.
void SplashScreen::Guarded(const char* step, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("start-up step \"") + step + "\" failed: " + error.what(), kLogContext);
    Constants::LogException(error);
  }
}

// The awaits between groups of steps let frames go by, so the screen is not frozen for the whole
// start-up. The order matters where a step reads what an earlier one set, as noted at those steps.
Engine::Routine SplashScreen::StartRoutine() {
  co_await LoadFirstLanguage();
  co_await Engine::NextFrame{};

  SyncClock();
  co_await Engine::EndOfFrame{};

  if (Vantiry::DebugU::enabled()) LogDeviceReport();
  Guarded("chest timers", StartupTimers::CreateChestTimers);
  // Set before StartRemoteServices, because from then on OnLoaded may zero it and a later
  // assignment would undo that. A player without a stored default character gets 3.5 s instead of
  // 2.5 s.
  dlTime = PlayerPrefs::HasKey(Constants::kDefaultCharacterKey) ? kRemoteWaitKnownPlayer : kRemoteWaitNewPlayer;
  // Both versions must be set before AfterRemoteServicesStarted reports them; "fresh" stands for a
  // device with no stored version.
  Constants::savedVersion = PlayerPrefs::GetString(kNewVersionKey, "fresh");
  Constants::currentVersion = Engine::Application::version();

  // The desktop reports no reachability of its own: a configured lookup page stands for it.
  if (const std::string& url = StartupSettings::current().publicAddressUrl; !url.empty())
    Vantiry::CoroutineHelper::StartCoroutine(GetIpRoutine(url), Constants::kRoutineTag, false);
  co_await Engine::NextFrame{};

  StartRemoteServices();
  co_await WaitForRemoteServices();

  Guarded("new user report", PlayEvents::IncrementNewUserEvent);
  LiveProfile().SetLastArenaTag(kLastArenaTag);
  co_await Engine::EndOfFrame{};

  LoadData();
  Guarded("old user migrations", OldUserMigrations::Run);
  // Counts runs of this routine, so another visit to the splash scene in the same process counts
  // as a session too.
  Constants::SetSESSION_NUMBER(Constants::SESSION_NUMBER() + 1);
  PlayerPrefs::Save();
  co_await Engine::EndOfFrame{};

  Guarded("card timers", StartupTimers::CreateCardTimers);
  Guarded("damage table", [] { DamageTableData::Init(DataTableAsset::FromResource("Tables/damageTable")); });
  ClearCameFromFlags();

  // The countdown begins only here, so the steps above give the configuration request a head start
  // that is not charged to it. For a known player 2.5 s is about 150 frames at the target rate.
  // The loop is skipped if OnLoaded has already zeroed dlTime or the remote task has finished.
  while (dlTime > 0 && !Constants::remoteTaskFinished) {
    dlTime -= Engine::Time::deltaTime();
    co_await Engine::NextFrame{};
  }
  co_await ConsoleText::PrintAndWait("remote configuration");
  // Covers a wait that ran out and a remote service that never started. It has to come before the
  // tables below, so that they load with a configuration applied.
  if (!Constants::remoteTaskFinished) Guarded("stored configuration", [] { Constants::ApplyConfigs(OnLoaded); });
  co_await ConsoleText::PrintAndWait("heroes");
  Guarded("hero table", HeroInformation::LoadValidHeroes);
  co_await ConsoleText::PrintAndWait("stages");
  Guarded("stage table", [] { MapInformation::LoadStages(false, RemoteStagesText()); });
  co_await ConsoleText::PrintAndWait("arenas");
  Guarded("arena table", [] { ArenaInfoLoader::LoadArenas(false); });
  co_await ConsoleText::PrintAndWait("language");
  Guarded("language table", SplashLoadLanguage::LoadLanguage);

  Guarded("advertising", AdsServiceHost::StartAdvertising);
  PushController::Init();
  // Local notifications: what fell due while the game was closed goes, the rest are kept.
  Guarded("notifications", Notification::Start);
  co_await Engine::EndOfFrame{};
  // Set before StartGame runs, so it means that the loading steps have been gone through, not that
  // the next scene has been chosen.
  startRoutineDone_ = true;
  StartCoroutine(StartGame());
}

Engine::Routine SplashScreen::LoadFirstLanguage() {
  // Without an instance the routine ends at once and the start-up goes on.
  if (SplashLoadLanguage* language = SplashLoadLanguage::instance()) co_await language->FirstLoad();
}

void SplashScreen::ForgetClockSubscription() { SyncSubscription() = 0; }

void SplashScreen::SyncClock() {
  // One retry loop per process, also when the scene is visited again.
  Vantiry::DateTimeServerU::onSyncTime().Remove(SyncSubscription());
  // A failed sync starts RecheckSync, which syncs again, and that result comes back to this same
  // handler, so the retries go on until one succeeds. The handler stays subscribed afterwards, and
  // a later failure starts them again.
  SyncSubscription() = Vantiry::DateTimeServerU::onSyncTime().Add([](bool synced) {
    // The wait runs on the lookups' own host: a host of its own would stand in the scene in the
    // lookup's place, at frames the wall clock picks.
    if (!synced) Vantiry::CoroutineHelper::StartCoroutine(RecheckSync(), Vantiry::TimeU::kRoutineTag, false);
  });
  // Asked only after subscribing, so that the first result cannot be missed.
  SyncWithConfiguredServer();
}

// The retry asks the same servers as the first try: never the built-in ones behind a configured one.
// It waits a second of the machine's clock for each server it asks, so that a machine without network
// sees at most one lookup a second (a headless run's simulated clock would ask many times a second).
Engine::Routine SplashScreen::RecheckSync() {
  // One server gives a wait of 1 s, three servers give 3 s.
  co_await Engine::WaitForSecondsWallClock{static_cast<float>(ClockServers().size())};
  SyncWithConfiguredServer();
}

std::vector<std::string> SplashScreen::ClockServers() {
  const std::string& url = StartupSettings::current().serverTimeUrl;
  // A configured address is passed as the only entry; without one the list is empty and Servers
  // decides what to ask.
  return Vantiry::DateTimeServerU::Servers(url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url});
}

void SplashScreen::SyncWithConfiguredServer() { Vantiry::DateTimeServerU::SyncTime(ClockServers()); }

// Prepares the signal that WaitForRemoteServices polls: m_firebaseInit is true at once if the
// services are already up, otherwise the wait sets it when the report arrives.
void SplashScreen::StartRemoteServices() {
  m_firebaseInit = false;
  if (!AnalyticsController::isAvailable()) AnalyticsController::OpenEventLog();
  // A second visit in the same process gets no second start report.
  if (FirebaseController::isAvailable()) {
    m_firebaseInit = true;
    return;
  }
  // The report may come on any thread, and after this scene is gone: it only sets a flag.
  reported_ = std::make_shared<std::atomic<bool>>(false);
  // The lambda owns a share of the flag, so a late report still writes to live memory after this
  // object is destroyed. Each call makes a new flag, which keeps a report from an earlier visit
  // from ending this wait. The reported value is ignored: either one ends the wait.
  FirebaseController::InitAsync([reported = reported_](bool) { reported->store(true); });
}

Engine::Routine SplashScreen::WaitForRemoteServices() {
  // Measured in real time, so neither a paused nor a scaled game clock stretches the limit.
  const double giveUpAt = Engine::Time::realtimeAsDouble() + kRemoteServicesTimeout;
  while (!m_firebaseInit.load()) {
    // Looked at before the deadline, so a report that arrives in the last frame still counts.
    if (reported_ && reported_->load()) {
      m_firebaseInit = true;
      break;
    }
    if (Engine::Time::realtimeAsDouble() >= giveUpAt) {
      Engine::Debug::LogError("the remote services did not report their start within " +
                                  std::to_string(static_cast<int>(kRemoteServicesTimeout)) +
                                  " s; starting without them",
                              kLogContext);
      // Leaving here skips AfterRemoteServicesStarted, so this visit requests no remote
      // configuration. StartRoutine goes on, and unless the remote task had finished before, it
      // applies the stored configuration once dlTime has run out.
      co_return;
    }
    co_await Engine::NextFrame{};
  }
  AfterRemoteServicesStarted();
}

// Also reached on a later visit that finds the services already up, so the version report and the
// configuration request are repeated then.
void SplashScreen::AfterRemoteServicesStarted() {
  AnalyticsController::EnableFirebaseAnalytics();
  AnalyticsController::SendVersionUpdate(Constants::savedVersion, Constants::currentVersion);
  Guarded("remote configuration", [] { Constants::LoadRemoteConfig(OnLoaded); });
}

void SplashScreen::LoadData() {
  Guarded("data assets", Vantiry::Game::GameDataManager::Load);
  Guarded("special arenas", ArenaInfoLoader::LoadSkillzArenas);
  // By now the chest timers have been created and the card timers have not; the manager gets its
  // time source between the two.
  if (auto* timers = Vantiry::Game::GameTimerManager::instance()) timers->SetDateTimeFeeder(DateTimeLogic::shared());
}

void SplashScreen::ClearCameFromFlags() {
  // These marks are kept in the save and survive a closed game; without the reset, those of the
  // last session would still be set in this one.
  Profile& profile = LiveProfile();
  for (const std::string* key : {&SaveKey::GAMEFLOW_FROM_CAMPAIGN, &SaveKey::GAMEFLOW_FROM_QUICKMATCH,
                                 &SaveKey::GAMEFLOW_FROM_ARENAMATCH, &SaveKey::GAMEFLOW_FROM_ARENAMATCHPVP,
                                 &SaveKey::GAMEFLOW_FROM_TUTORIAL})
    profile.Save(*key, 0, true);
  profile.DeleteKey(kTryHeroKey);
}

// Static, because the configuration can arrive after this component is gone. It can also run more
// than once, so each step here sets a value rather than adding to it.
void SplashScreen::OnLoaded() {
  if (Vantiry::DebugU::enabled()) Vantiry::DebugU::Log("[Splash] OnLoaded");
  // A span of zero or less keeps the timer's present interval; 3600 would set it to one hour. The
  // timer can be missing if the guarded step that creates it failed.
  if (Constants::FREE_CHEST_SPAN > 0) {
    if (auto* timers = Vantiry::Game::GameTimerManager::instance()) {
      if (auto* freeChest = timers->GetTimer(StartupTimers::kFreeChest))
        freeChest->SetInterval(Vantiry::TimeSpan::FromSeconds(Constants::FREE_CHEST_SPAN));
    }
  }
  Guarded("loot configuration", Loot::ApplyLootConfig);
  // Ends the countdown in StartRoutine at its next check; after that wait is over it no longer
  // affects the routine.
  dlTime = 0;
}

void SplashScreen::GiveStartingPurse() {
  Profile& profile = LiveProfile();
  // StartGame calls this on every start until the tutorial is completed. A player who quits
  // halfway therefore sees the tutorial again but does not get a second purse.
  if (profile.RestoreInt(SaveKey::GAMEFLOW_FIRST_GAMEPLAY) >= 1) return;
  // The flag and the purse in one commit: a crash between them must neither lose the purse for
  // good nor give it twice.
  Profile::SaveScope commit;
  profile.Save(SaveKey::GAMEFLOW_FIRST_GAMEPLAY, 1, true);
  profile.AddGold(Constants::INITIAL_GOLD, true);
  profile.AddCrystals(kStartingCrystals, true);
}

// Settles the saved values first, then tries a developer match, the tutorial and the menu in that
// order. Each attempt returns whether it took over, and the first that did ends the routine.
Engine::Routine SplashScreen::StartGame() {
  Profile& profile = LiveProfile();
  profile.Save(SaveKey::CONFIG_CHOSEN_LANGUAGE, 1, true);
  // Written only when the key is absent, so a scheme the player has chosen is not overwritten by
  // the default.
  if (!PlayerPrefs::HasKey(SaveKey::CONTROL_SCHEME))
    PlayerPrefs::SetInt(SaveKey::CONTROL_SCHEME, Constants::DEFAULT_JOYSTICK_CONTROL ? 1 : 0);
  if (multilanguageGroup) multilanguageGroup->SetActive(false);
  if (blackScreenMultiLanguage) blackScreenMultiLanguage->SetActive(false);

  // Any value other than 1 means that the tutorial is still to be played.
  const bool tutorial = profile.RestoreInt(SaveKey::TUTORIAL_COMPLETED) != 1;
  if (tutorial) GiveStartingPurse();
  // Flushed before any of the attempts below can change the scene.
  PlayerPrefs::Save();
  co_await Engine::EndOfFrame{};

  if (DeveloperMatch::requested() && DeveloperMatch::Start()) co_return;
  if (tutorial && LoadTutorial()) co_return;
  if (LoadLevel()) co_return;
  // Nothing is left to try but the menu scene itself.
  Engine::Debug::LogError("the loading manager could not start; loading the menu directly", kLogContext);
  Engine::SceneManager::LoadScene(Constants::LEVEL_MENU);
}

// Returns false after logging a failure, and StartGame then goes on to the menu, so a broken stage
// table does not keep the player out of the game.
bool SplashScreen::LoadTutorial() {
  try {
    BackButtonManager::Ensure().ResetButtonFunction();
    const MapInformation::StagePtr* stage = MapInformation::campaining.Find(kTutorialStageId);
    // Covers both a missing entry and an entry that holds an empty pointer; the throw leads to the
    // handler below.
    if (!stage || !*stage) throw std::runtime_error("the stage table has no tutorial stage");
    MapInfoLoader::hint = Strings::PAUSE_TUTORIAL_HINT.str();
    (*stage)->isArenaMatch = true;
    (*stage)->LoadMap();
    // Reported only after LoadMap has returned, so a stage that throws while loading is not
    // counted as played. The scene change is requested last, when the match data is in place.
    PlayEvents::IncrementLevelPlayEvent(kTutorialStageId);
    AnalyticsController::SendFirstFlowDefaultHero(Constants::defaultCharacterId());
    AnalyticsController::SendLevelPlayed(MapInfoLoader::isArenaMatch, kTutorialStageId,
                                            LiveProfile().prematchCount());
    LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_INITIAL_SCENE, false, false, false, false);
    return true;
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("the tutorial match could not be loaded: ") + error.what() +
                                "; going to the menu",
                            kLogContext);
    Constants::LogException(error);
    return false;
  }
}

// Writes no start-up log line itself: on false, StartGame logs the failure and loads the menu
// scene without the loading manager.
bool SplashScreen::LoadLevel() {
  try {
    BackButtonManager::Ensure().ResetButtonFunction();
    LoadingManager::Ensure().SetLoadingLevel(Constants::LEVEL_MENU, false, false, false, false);
    return true;
  } catch (const std::exception& error) {
    Constants::LogException(error);
    return false;
  }
}

void SplashScreen::LogDeviceReport() {
  Vantiry::DebugU::Log("System language: " + AnalyticsController::SystemLanguageName() + "\n" +
                       AnalyticsController::HardwareDescription());
}

// In "IP: abc<br" the colon is at 2, so the text starts at 4, the '<' is at 7, and the result is
// "abc".
std::string SplashScreen::ParsePublicAddress(std::string_view page) {
  const size_t colon = page.find(':');
  // A colon as the very last character would put the start beyond the end of the page, where
  // substr throws.
  if (colon == std::string_view::npos || colon + 2 > page.size()) return {};
  const size_t start = colon + 2;
  // Searched from the start of the page, so a tag that stands before the address makes the result
  // empty.
  const size_t end = page.find('<');
  if (end == std::string_view::npos || end < start) return {};
  return std::string(page.substr(start, end - start));
}

// Takes the URL by value because the coroutine is still running after its caller has moved on.
// Nobody awaits it, so a slow page does not hold up the start-up.
Engine::Routine SplashScreen::GetIpRoutine(std::string url) {
  const std::shared_ptr<Engine::HttpRequest> request = Engine::Http::Get(url);
  co_await request;
  // A failed request or a page without an address leaves the list as it is, with no message. Each
  // success appends, so another visit can add the same address again.
  if (request->error().empty() && !request->text().empty()) {
    const std::string address = ParsePublicAddress(request->text());
    if (!address.empty()) Constants::ipAdress.push_back(address);
  }
}
