/*
 * Brings remote settings into the game in one coroutine: defaults are registered, values fetched
 * and activated, and ApplyConfigs then receives the caller's callback whether or not activation
 * succeeded. Fetch status is only logged; what decides the source of later lookups is
 * remoteFetched, which is raised after a successful activation. Until then GetRemoteString and
 * GetRemoteLong answer from stored copies or built-in defaults.
 */
#include <string>

#include "config/Constants.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/WaitForTask.h"
#include "core/CoroutineHelper.h"
#include "core/DebugU.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Engine::RemoteConfigService;
using Vantiry::DebugU;

constexpr const char* kLogContext = "RemoteConfig";

void LogFetchStatus(const RemoteConfigService& service) {
  const auto info = service.info();
  std::string line = "last fetch from " + service.sourceName() + ": " +
                     RemoteConfigService::StatusName(info.lastFetchStatus);
  if (info.lastFetchStatus == RemoteConfigService::LastFetchStatus::Failure) {
    line += std::string(" (") + RemoteConfigService::ReasonName(info.lastFetchFailureReason) + ": " +
            info.lastFetchError + ")";
    Engine::Debug::LogWarning(line, kLogContext);
  } else {
    Engine::Debug::Log(line, kLogContext);
  }
  // The cast drops fractions, so 12.9 seconds left is logged as 12.
  if (info.lastFetchFailureReason == RemoteConfigService::FetchFailureReason::Throttled) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(info.throttledEndTime -
                                                                       RemoteConfigService::Clock::now());
    Engine::Debug::Log("fetching throttled for " + std::to_string(left.count()) + " s more", kLogContext);
  }
}

bool TutorialCompleted() {
  if (const Profile* profile = Profile::instance())
    return profile->RestoreInt(SaveKey::TUTORIAL_COMPLETED) == 1;
  // With no live profile the same prefixed key is read straight from the store; a missing key does
  // not count as completed.
  return Engine::PlayerPrefs::GetInt(Profile::pName + SaveKey::TUTORIAL_COMPLETED) == 1;
}

uint8_t HeroIdOfFirstHero(const std::string& name) {
  if (name == "ravager") return 0;
  if (name == "crusader") return 1;
  // Matching is exact and case-sensitive; any other text, including the built-in default "shade",
  // gives hero 9.
  return 9;
}

// The remote choice of the tutorial's hero, for a new player still in the first scene.
void ApplyFirstHero() {
  // Read before the conditions are tested, so a live value is copied to the store even when the
  // hero is not applied.
  const std::string firstHero = Constants::GetRemoteString("first_hero").value_or("");
  if (!TutorialCompleted() && Engine::SceneManager::GetActiveScene().buildIndex() == 0)
    Constants::SetDefaultCharacterId(HeroIdOfFirstHero(firstHero));
}

}  // namespace

void Constants::LoadRemoteConfig(std::function<void()> onLoaded) {
  if (DebugU::enabled()) DebugU::Log("[RemoteConfig] Loading...");
  Vantiry::CoroutineHelper::StartCoroutine(LoadRemoteConfigRoutine(std::move(onLoaded)), kRoutineTag, false);
}

// The callback is taken by value because the routine suspends several times and must own it until
// ApplyConfigs.
Engine::Routine Constants::LoadRemoteConfigRoutine(std::function<void()> onLoaded) {
  const bool available = RemoteConfigService::instance().isAvailable();
  if (available) {
    const WaitForTask defaults(RemoteConfigService::instance().SetDefaultsAsync(remoteDefaults()));
    co_await defaults;
    co_await Engine::WaitForEndOfFrame();
    const WaitForTask fetch(RemoteConfigService::instance().FetchAsync(kRemoteCacheExpiration));
    co_await fetch;
    LogFetchStatus(RemoteConfigService::instance());
    co_await Engine::WaitForEndOfFrame();
  } else {
    if (DebugU::enabled()) DebugU::Log("[RemoteConfig] the remote service is not initialised");
    co_await Engine::WaitForEndOfFrame();
  }

  // Cleared before activation so that a repeated load does not treat the service's values as live
  // until this run has activated them.
  remoteTaskFinished = false;
  remoteFetched = false;
  SetStep("initing remote routine");
  // A premium build skips activation even though the fetch above has run.
  if (VERSION != VERSIONS::PREMIUM && available) {
    Engine::Debug::Log("activating", kLogContext);
    const WaitForTask activate(RemoteConfigService::instance().ActivateAsync());
    co_await activate;
    co_await Engine::WaitForEndOfFrame();
    Engine::Debug::Log(std::string("activation finished: ") +
                           (activate.isSuccess() ? "activated" : activate.Task()->error()),
                       kLogContext);
    if (activate.isSuccess()) {
      try {
        // Must precede ApplyFirstHero, whose lookup ignores the service while this is false. If
        // that call throws, the flag stays true and the configs are still applied.
        remoteFetched = true;
        if (DebugU::enabled()) DebugU::Log("[RemoteConfig] Loaded(True)");
        ApplyFirstHero();
      } catch (const std::exception& error) {
        LogException(error);
      }
    }
    remoteTaskFinished = true;
    ApplyConfigs(onLoaded);
  } else {
    if (DebugU::enabled()) DebugU::Log("[RemoteConfig] Not Loaded: no internet");
    ApplyConfigs(onLoaded);
  }
}
