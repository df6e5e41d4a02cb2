#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/base/Hook.h"

// The game clock and sound, paused while an ad is on screen.
struct AdDisplayServices {
  Engine::Hook<void(bool displaying)> onAdDisplayChanged{};
};

// The popups: the not-ready message. Without them it goes to the log.
struct AdMessageServices {
  Engine::Hook<void(const std::string&)> showMessage{};
};

// The advertising facade. Its desktop back-end is a simulated rewarded-video placement: a show
// opens at once and pays out after `simulatedVideoSeconds` of real time, counted by Update,
// which the host of the service calls once a frame with the frame's unscaled time.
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

  using Action = std::function<void()>;

  // Once per run: the back-end becomes the mediation service.
  static void Init();
  static Type adType();
  static bool IsRewardAvailable();
  // The reward goes to onWatchedImmediate when given, else to the onRewardedWatched listeners;
  // forceWithoutAd grants at once without a video.
  static void DisplayRewardVideo(const std::string& tag, Action onWatchedImmediate, bool forceWithoutAd);
  static void Update(float unscaledDeltaSeconds);

  static int AddRewardedWatched(Action listener);
  static void RemoveRewardedWatched(int id);
  static void SetRewardedClosed(Action listener);

  static bool watchedRewarded();
  static const std::string& lastTag();
  static bool showing();

  // Desktop back-end and presentation settings.
  static inline float simulatedVideoSeconds = 2.0f;
  static inline bool simulatedVideoReady = true;
  static inline bool noAdsButton = false;
  static void Install(AdDisplayServices services);
  static void Install(AdMessageServices services);
  static inline std::string notReadyText = "Sorry, this feature is not available at the moment. Try again later.";

  // The back-end's state, the settings and both service groups back to their start.
  static void Reset();

 private:
  static void OnRewardedWatched();
  static void Failed();
  static void OnAdDisplay(bool displaying);
};
