#pragma once

#include <functional>
#include <map>
#include <string>

// The desktop's advertising mediation service. A placement shows as a placeholder screen over
// everything (template kScreenTemplate) with its kind, its placement and a countdown in real
// time. A rewarded video rewards when the count ends; an interstitial closes on its control or
// at the end. With "no fill" (settings) no video and no interstitial is ever ready. Each show
// logs "Ad shown: KIND PLACEMENT" and "Ad closed: KIND PLACEMENT".
class LocalMediationService {
 public:
  static constexpr const char* kScreenTemplate = "UI/AdPlaceholder";
  static constexpr const char* kRewardedKind = "rewarded_video";
  static constexpr const char* kInterstitialKind = "interstitial";

  // The callbacks the service calls, on the main thread, from Update or from the calls below.
  struct Callbacks {
    std::function<void()> rewardedVideoAdOpened;
    std::function<void()> rewardedVideoAdClosed;
    std::function<void(const std::string& placement)> rewardedVideoAdRewarded;
    std::function<void(int code, const std::string& description)> rewardedVideoAdShowFailed;
    std::function<void()> interstitialAdReady;
    std::function<void()> interstitialAdOpened;
    std::function<void()> interstitialAdClosed;
    std::function<void(const std::map<std::string, std::string>& credit)> offerwallAdCredited;
  };

  // A key of 8 lower-case hexadecimal characters; with another the service stays off, logged.
  static bool Init(const std::string& appKey, Callbacks callbacks);
  static bool initialized();

  static bool isRewardedVideoAvailable();
  static void showRewardedVideo(const std::string& placement);
  static bool isInterstitialReady();
  // Ready at the next Update, unless there is no fill (then nothing is reported).
  static void loadInterstitial();
  static void showInterstitial(const std::string& placement);
  // The placeholder's close control: ends an interstitial on screen.
  static void closeInterstitial();
  // The application's pause: the countdown stands still while paused.
  static void onApplicationPause(bool paused);
  // Credits the wall owes are paid through offerwallAdCredited; Credit queues one.
  static void getOfferwallCredits();
  static void Credit(std::map<std::string, std::string> credit);

  // One frame of real time, from the listener component.
  static void Update(float realSeconds);

  static bool showing();
  static float secondsLeft();
  static const std::string& showingPlacement();

  static void Reset();
};
