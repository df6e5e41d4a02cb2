#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// The start-up of "SplashScene": language, clock, timers, migrations, remote services and
// analytics, data tables, the bounded wait for the remote configuration, the hero, stage and
// arena tables, advertising, and then the first tutorial match or the main menu.
class SplashScreen : public Engine::Behaviour {
 public:
  static constexpr float kRemoteWaitKnownPlayer = 2.5f;
  static constexpr float kRemoteWaitNewPlayer = 3.5f;
  // The start report of the remote services can fail to come; the start-up goes on without them.
  static constexpr float kRemoteServicesTimeout = 10.0f;
  static constexpr int kTargetFrameRate = 60;
  static constexpr int kStartingCrystals = 20;
  static constexpr int kLastArenaTag = 4;
  static constexpr const char* kNewVersionKey = "NewVersion";

  // Seconds left to wait for the remote configuration; 0 ends the wait.
  static inline float dlTime = 0;
  // Drops the id of the clock's subscription: a reset clock numbers its subscribers anew.
  static void ForgetClockSubscription();

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;

  // Called each time the configuration has been applied.
  static void OnLoaded();
  // The address in a lookup page's text: from two characters after the first ':' up to the first
  // '<'; empty when the text has no such part.
  static std::string ParsePublicAddress(std::string_view page);
  // A new save's first start: the first-play flag, the starting gold and crystals, given once.
  static void GiveStartingPurse();

  bool firebaseInit() const { return m_firebaseInit.load(); }
  bool startRoutineDone() const { return startRoutineDone_; }

  Engine::Ref<Engine::GameObject> multilanguageGroup;
  Engine::Ref<Engine::GameObject> blackScreenMultiLanguage;

 private:
  Engine::Routine StartRoutine();
  Engine::Routine LoadFirstLanguage();
  Engine::Routine WaitForRemoteServices();
  Engine::Routine StartGame();
  void SyncClock();
  void StartRemoteServices();
  void AfterRemoteServicesStarted();
  void LoadData();
  void ClearCameFromFlags();
  bool LoadTutorial();
  bool LoadLevel();
  static void LogDeviceReport();
  static Engine::Routine RecheckSync();
  static void SyncWithConfiguredServer();
  static std::vector<std::string> ClockServers();
  static Engine::Routine GetIpRoutine(std::string url);
  // Runs one start-up step; a failure is reported and the start-up goes on.
  static void Guarded(const char* step, const std::function<void()>& action);

  std::atomic<bool> m_firebaseInit{false};
  std::shared_ptr<std::atomic<bool>> reported_;
  bool startRoutineDone_ = false;
};
