#include "services/AnalyticsController.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "services/AnalyticsEventLog.h"

namespace {

AnalyticsEventLog& EventLog() {
  static AnalyticsEventLog log;
  return log;
}

long long NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

const char* CurrencyName(bool isGold) { return isGold ? "gold" : "crystal"; }

std::string LocaleEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

bool AnalyticsController::OpenEventLog(const std::string& path) { return EventLog().Open(path); }

bool AnalyticsController::OpenEventLog() {
  const std::string& dir = Engine::Application::persistentDataPath();
  return OpenEventLog(dir.empty() ? std::string(kEventLogFile) : dir + "/" + kEventLogFile);
}

void AnalyticsController::CloseEventLog() { EventLog().Close(); }
bool AnalyticsController::isAvailable() { return EventLog().isOpen(); }
std::string AnalyticsController::eventLogPath() { return EventLog().path(); }

void AnalyticsController::Dispatch(const std::string& name, const Engine::OrderedJson& params) {
  if (!isAvailable()) return;
  Engine::OrderedJson record;
  record["time"] = NowMilliseconds();
  record["event"] = name;
  record["params"] = params.is_null() ? Engine::OrderedJson::object() : params;
  EventLog().Append(record);
}

void AnalyticsController::SendEvent(const std::string& name) {
  Dispatch(name, Engine::OrderedJson::object());
}

void AnalyticsController::SetProperty(const std::string& id, const std::string& value) {
  if (!isAvailable()) return;
  Engine::OrderedJson record;
  record["time"] = NowMilliseconds();
  record["property"] = id;
  record["value"] = value;
  EventLog().Append(record);
}

void AnalyticsController::SendDefaultHero(const std::string& heroName) {
  Engine::OrderedJson params;
  params["name"] = heroName;
  Dispatch("v3tutorialHero", params);
}

void AnalyticsController::SendLoadConfigExceptions(const std::string& error,
                                                   const std::vector<std::string>& ipAddresses) {
  Engine::OrderedJson params;
  params["error"] = error;
  params["lang"] = SystemLanguageName();
  params["version"] = Engine::Application::version();
  params["ip"] = ToStringFull(ipAddresses);
  params["hardware"] = HardwareDescription();
  Dispatch("v3LoadRemoteConfigException", params);
}

void AnalyticsController::CurrencySource(bool isGold, int amount) {
  Engine::OrderedJson params;
  params[paramVirtualCurrencyName] = CurrencyName(isGold);
  params[paramValue] = amount;
  Dispatch(eventEarnVirtualCurrency, params);
}

void AnalyticsController::CurrencySink(bool isGold, int amount, const std::string& itemName) {
  Engine::OrderedJson params;
  if (!itemName.empty()) params[paramItemName] = itemName;
  params[paramVirtualCurrencyName] = CurrencyName(isGold);
  params[paramValue] = amount;
  Dispatch(eventSpendVirtualCurrency, params);
}

std::string AnalyticsController::ToStringFull(const std::vector<std::string>& items) {
  std::string text = "{";
  for (size_t i = 0; i < items.size(); ++i) text += " [" + std::to_string(i) + "]" + items[i] + ",";
  if (!items.empty()) text.pop_back();
  return text + " }";
}

std::string AnalyticsController::SystemLanguageName() {
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "English"}, {"pt", "Portuguese"}, {"es", "Spanish"}, {"fr", "French"},
      {"de", "German"},  {"ru", "Russian"},    {"zh", "Chinese"}, {"ja", "Japanese"},
      {"ko", "Korean"},  {"fa", "Persian"},    {"ar", "Arabic"}};
  const std::string locale = LocaleEnvironment();
  const std::string code = locale.substr(0, 2);
  for (const auto& [prefix, name] : kNames)
    if (code == prefix) return name;
  return "Unknown";
}

std::string AnalyticsController::HardwareDescription() {
#if defined(__ANDROID__)
  const char* os = "Android";
#elif defined(__linux__)
  const char* os = "Linux";
#else
  const char* os = "Unknown";
#endif
  const std::string deviceType = Engine::Application::isMobilePlatform() ? "Handheld" : "Desktop";
  return "Model: " + deviceType + "-unknown[unknown-unknown]\nProcessor: unknown " +
         std::to_string(std::thread::hardware_concurrency()) + " cores 0hz\nOS: " + os + " " + os +
         "\nGraphics: unknown[unknown unknown-0]\nGRAM: 0\nRAM: 0";
}
