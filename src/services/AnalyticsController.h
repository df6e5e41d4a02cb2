#pragma once

#include <string>
#include <vector>

#include "platform/base/JsonFwd.h"

// The single analytics facade. Its back-end is an event log in the data folder; while no log is
// open the back-end counts as unavailable and every event and property is dropped.
class AnalyticsController {
 public:
  static inline std::string eventSpendVirtualCurrency = "spend_virtual_currency";
  static inline std::string paramVirtualCurrencyName = "virtual_currency_name";
  static inline std::string paramValue = "value";
  static inline std::string paramItemName = "item_name";
  static inline std::string eventEarnVirtualCurrency = "earn_virtual_currency";

  static constexpr const char* kEventLogFile = "analytics-events.jsonl";
  static constexpr const char* FIRST_FLOW_PREFIX = "v3firstFlow_";
  static constexpr const char* kNewVersionKey = "NewVersion";

  // Opens (appends to) the event log; without a path, kEventLogFile in the data folder.
  static bool OpenEventLog(const std::string& path);
  static bool OpenEventLog();
  static void CloseEventLog();
  static bool isAvailable();
  static std::string eventLogPath();

  static void SendEvent(const std::string& name);
  static void SetProperty(const std::string& id, const std::string& value);
  static void SendDefaultHero(const std::string& heroName);
  // The caller passes the device's public addresses (the configuration owns that list).
  static void SendLoadConfigExceptions(const std::string& error, const std::vector<std::string>& ipAddresses);
  static void CurrencySource(bool isGold, int amount);
  static void CurrencySink(bool isGold, int amount, const std::string& itemName);

  // The start-up's and the first tutorial match's events, sent only while the remote back-end
  // is up too. Collection is on as soon as the back-end is up; the currency names stay these.
  static void EnableFirebaseAnalytics();
  static bool collectionEnabled();
  static void SendNewUser();
  // "v3newVersion" when savedVersion is set and differs; then stores currentVersion as the
  // version that last ran. Nothing (and nothing stored) while the back-end is unavailable.
  static void SendVersionUpdate(const std::string& savedVersion, const std::string& currentVersion);
  static void SendFirstFlowDefaultHero(int heroId);
  // The start of a match; the arena pre-matches (level -2) only count funnel steps.
  static void SendLevelPlayed(bool isArena, int level, int prematchCount);
  // "03_attackLesson" for step 3; a step without a name repeats its number.
  static std::string firstFlowString(int step);
  // At least two digits, the sign before them: -1 gives "-01".
  static std::string TwoDigits(int value);

  // "{ [0]a, [1]b }"; "{ }" for an empty list.
  static std::string ToStringFull(const std::vector<std::string>& items);
  static std::string SystemLanguageName();
  static std::string HardwareDescription();

 private:
  static void Dispatch(const std::string& name, const Engine::OrderedJson& params);
  static bool remoteBackendUp();
  static void DispatchWhileRemoteUp(const std::string& name, const Engine::OrderedJson& params);
};
