#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/JsonFwd.h"

// The single analytics facade. Every event goes to two services, the remote back-end's event
// analytics ("backend") and the engine's own ("engine"), and only while the remote back-end is
// up (FirebaseController::isAvailable). The local back-end of both is one event log in the data
// folder, kEventLogFile, one JSON record a line; services/README.md gives the records' shape.
class AnalyticsController {
 public:
  enum class LevelFinishStatus : int32_t { victory = 0, defeat = 1, quit = 2, start = 3 };

  // A backend parameter holds text or a 64-bit integer; an engine value text, a 32-bit integer
  // or a boolean. Both lists keep the order they were built in.
  using Parameter = std::pair<std::string, std::variant<std::string, int64_t>>;
  using Parameters = std::vector<Parameter>;
  using EngineValue = std::variant<std::string, int32_t, bool>;
  using Dictionary = std::vector<std::pair<std::string, EngineValue>>;

  static inline std::string eventSpendVirtualCurrency = "spend_virtual_currency";
  static inline std::string paramVirtualCurrencyName = "virtual_currency_name";
  static inline std::string paramValue = "value";
  static inline std::string paramItemName = "item_name";
  static inline std::string eventEarnVirtualCurrency = "earn_virtual_currency";

  static constexpr const char* kEventLogFile = "analytics-events.jsonl";
  static constexpr const char* FIRST_FLOW_PREFIX = "v3firstFlow_";
  static constexpr const char* kNewVersionKey = "NewVersion";
  static constexpr const char* kFirstNormalMatchKey = "firstNormalMatchEvent";
  // The flow's count of matches played, kept in the store itself (no profile prefix).
  static constexpr const char* kPlayTimesKey = "PP_PlayTime";
  static constexpr const char* kBundleId = "com.brightmarch.game";
  static constexpr int kArenaProgressionEvents = 30;

  // Opens (appends to) the event log; without a path, kEventLogFile in the data folder.
  static bool OpenEventLog(const std::string& path);
  static bool OpenEventLog();
  static void CloseEventLog();
  // Whether the event log is open to be written.
  static bool isAvailable();
  static std::string eventLogPath();

  static void SendEvent(const std::string& name);
  static void SendFireBaseEvent(const std::string& name, const Parameters& parameters);
  static void SendUnityEvent(const std::string& name, const Dictionary& values);
  static void SendUnityEvent(const std::string& name);
  static void SetProperty(const std::string& id, const std::string& value);
  // Collection on, and the back-end's standard currency names (ours are the standard ones).
  static void EnableFirebaseAnalytics();
  static bool collectionEnabled();
  // The store that installed the game; the desktop has none, so "".
  static std::string Android_getMarketPlace();

  static void SendNewUser();
  static void SendDefaultHero(const std::string& heroName);
  static void SendFirstFlowDefaultHero(int id);
  // "v3newVersion" when the saved version is set and differs; then stores the current version
  // under kNewVersionKey. Nothing (and nothing stored) while the back-end is down.
  static void SendVersionUpdate();
  static void SendVersionUpdate(const std::string& savedVersion, const std::string& currentVersion);
  static void SendTutorialStep(int step);
  static void SendUsedChestAdSkip(int remaining, const std::string& chest);
  static void SendHeroPlayed(const std::string& heroName);
  static void SendHeroUnlocked(const std::string& heroName, bool byCrystal);
  static void SendDailyRewardClaimed(int week, int day);
  // The start of a match; the arena pre-matches (level -2) only count funnel steps.
  static void SendLevelPlayed(bool isArena, int level);
  static void SendLevelPlayed(bool isArena, int level, int prematchCount);
  static void SendArenaPVPOffline(int plays);
  static void SendLevelFinished(bool isArena, int level, LevelFinishStatus status, bool bySource, int playerBadges,
                                int enemyBadges);
  // At most kArenaProgressionEvents per arena, counted in the store whether sent or not.
  static void SendArenaProgression(int8_t id, LevelFinishStatus status);
  static void SendCampainingProgression(int8_t id, LevelFinishStatus status);
  static void CurrencySource(bool gold, int amount);
  static void CurrencySink(bool gold, int amount, const std::string& itemName);
  static void SendFreeChestByVideo();
  static void SendFirstFreeChest(std::optional<bool> confirmed = std::nullopt);
  static void SendFreeVideoType(const std::string& type);
  static void SendHeroUnlockAmount(int value);
  static void SendFreeChestTutorialConfirmation(int value);
  static void SendLoadConfigExceptions(const std::string& error);
  // The caller passes the device's public addresses.
  static void SendLoadConfigExceptions(const std::string& error, const std::vector<std::string>& ipAddresses);

  // A report for the makers, posted to the hosted issue form (see SendCriticalForm.cpp).
  static void SendCriticalForm(const std::string& issue);
  static std::string CriticalFormText(const std::string& issue);

  // "03_attackLesson" for step 3; a step without a name repeats its number.
  static std::string firstFlowString(int step);
  // At least two digits, the sign before them: -1 gives "-01".
  static std::string TwoDigits(int value);
  static const char* StatusName(LevelFinishStatus status);
  // "0", "1-3", "4-6", "7-9", "10+".
  static std::string BadgeBucket(int badges);

  // "{ [0]a, [1]b }"; "{ }" for an empty list.
  static std::string ToStringFull(const std::vector<std::string>& items);
  static std::string SystemLanguageName();
  static std::string HardwareDescription();

  // Back to a process that never enabled collection (test fixtures).
  static void Reset();

 private:
  // Both halves with the same names and values, the backend first.
  static void SendBoth(const std::string& name, const Parameters& parameters);
  static void SendFirstFlow(int step, const std::string& suffix = {});
  static void SendPrematchFinished(LevelFinishStatus status);
  static void Append(Engine::OrderedJson record);
};
