#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Event.h"
#include "platform/base/Hook.h"
#include "platform/engine/Behaviour.h"

// The game clock and sound, paused while an ad is on screen.
struct AdDisplayServices {
  Engine::Hook<void(bool displaying)> onAdDisplayChanged{};
};

// The advertising facade: rewarded videos handed to one receiver, paced interstitials, and the
// offer wall's crystals, over the mediation service (LocalMediationService on the desktop).
class AdsManager {
 public:
  enum class Type { NotInitiaized = 0, HeyZap, AerServ, Bazaar, IronSource, Yodo, Huawei, Admob, Mar };

  static constexpr const char* HEYZAP_FORCED_TAG = "forced";
  static constexpr const char* HEYZAP_FREE_GEMS = "free_gems";
  static constexpr const char* HEYZAP_SKIP_TAG = "skip-timer";
  static constexpr const char* HEYZAP_FREE_ITEM_TAG = "free_item";
  static constexpr const char* HEYZAP_FREE_CHEST_TAG = "free_chest";
  static constexpr const char* HEYZAP_FREE_HERO_CARD_CHEST_TAG = "free_hero_card_chest";
  static constexpr const char* HEYZAP_TUTORIAL_FREE_CHEST_TAG = "tutorial_free_chest";
  static constexpr const char* HEYZAP_FREE_CHEST_SKIP_TAG = "free_chest_skip-timer";
  static constexpr const char* HEYZAP_DOUBLE_GOLD_TAG = "double-gold-end_match";
  static constexpr const char* HEYZAP_UNLOCK_ALL_CHESTS_TAG = "double_reward_chests";
  static constexpr const char* HEYZAP_SKIN_RENT = "skin_rent";
  static constexpr const char* HEYZAP_CARD_VIDEO = "card_video";
  static constexpr const char* HEYZAP_ITEM_VIDEO = "free_powerups";
  static constexpr float kWaitingSeconds = 30.0f;
  // The profile's count of unlocked levels, which keeps the first plays ad-free without cards.
  static constexpr const char* kUnlockedLevelsKey = "UnlockedLevels";
  static constexpr int kAdFreeLevels = 3;

  using Action = std::function<void()>;

  // Once per run: the mediation service starts on an object of its own kept across scenes.
  static void Init();
  static Type adType();
  // An interstitial, when force is set or the pacing rules allow one.
  static void DisplayAd(bool force);
  // The reward goes to onRewardWatchedImediate when given, else to the onRewardedWatched
  // listeners; forceWithoutAd grants at once without a video.
  static void DisplayRewardVideo(const std::string& tag, Action onRewardWatchedImediate, bool forceWithoutAd);
  static bool IsRewardAvailable();

  static Vantiry::Event<>& onRewardedWatched();
  // Fired once when a rewarded video closes, then cleared.
  static Vantiry::Event<>& onRewardedClosed();
  static Vantiry::Event<>& onInterstitialClosed();
  static Vantiry::Event<>& onInterstitialFailed();

  // The mediation service's callbacks.
  static void InterstitialAdReadyEvent();
  static void RewardedVideoAdShowFailedEvent(int code, const std::string& description);
  static void RewardedVideoAdOpenedEvent();
  static void RewardedVideoAdClosedEvent();
  static void RewardedVideoAdRewardedEvent(const std::string& placement);
  static void InterstitialAdOpenedEvent();
  static void InterstitialAdClosedEvent();
  static void OfferwallAdCreditedEvent(const std::map<std::string, std::string>& credit);

  static bool skipFirst();
  static bool watchedRewarded();
  static bool rewarded();
  static const std::string& lastTag();

  // The edition without ads (never on in this edition; tests switch it).
  static inline bool noAdsButton = false;
  static void Install(AdDisplayServices services);

  // The back-end's state, the events and the service group back to their start.
  static void Reset();

 private:
  static void OnRewardedWatched();
  static void Failed();
  static void OnAdDisplay(bool displaying);
  static bool AdAllowed();
};

// The mediation service's event listener: hands it real time each frame.
class MediationEventListener : public Engine::Behaviour {
 public:
  void Update() override;
};

// Passes the application's pause state to the mediation service.
class IronSourceHelper : public Engine::Behaviour {
 public:
  void OnApplicationPause(bool paused);
};
