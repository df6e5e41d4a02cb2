#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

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

  // "{ [0]a, [1]b }"; "{ }" for an empty list.
  static std::string ToStringFull(const std::vector<std::string>& items);
  static std::string SystemLanguageName();
  static std::string HardwareDescription();

 private:
  static void Dispatch(const std::string& name, const Engine::OrderedJson& params);
};
