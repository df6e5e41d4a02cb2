// AnalyticsController: the two halves of an event and the event log behind them.

#include "services/AnalyticsController.h"

#include <chrono>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "services/AnalyticsEventLog.h"
#include "services/FirebaseController.h"

namespace {

// Only reported through collectionEnabled(); the sending methods test
// FirebaseController::isAvailable() instead.
bool s_collectionEnabled = false;

AnalyticsEventLog& EventLog() {
  static AnalyticsEventLog log;
  return log;
}

// Wall-clock time since 1970, which can step back when the system clock is corrected, so times in
// the log need not rise from line to line.
long long NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Engine::OrderedJson Record(const char* service) {
  Engine::OrderedJson record;
  record["time"] = NowMilliseconds();
  record["service"] = service;
  return record;
}

// One event of either half: its name and its values, each pair holding a variant of the half's types.
template <typename Pairs>
Engine::OrderedJson EventRecord(const char* service, const std::string& name, const Pairs& pairs) {
  Engine::OrderedJson record = Record(service);
  record["event"] = name;
  // Created as an object up front, so an event without values still carries an empty params
  // object.
  Engine::OrderedJson params = Engine::OrderedJson::object();
  for (const auto& entry : pairs) {
    const std::string& key = entry.first;
    // Stores the held alternative with its own type: the text "5" stays text and the integer 5 a
    // number. A repeated key keeps its last value.
    std::visit([&params, &key](const auto& v) { params[key] = v; }, entry.second);
  }
  record["params"] = std::move(params);
  return record;
}

}  // namespace

bool AnalyticsController::OpenEventLog(const std::string& path) { return EventLog().Open(path); }

bool AnalyticsController::OpenEventLog() {
  const std::string& dir = Engine::Application::persistentDataPath();
  // Without a data folder the bare file name is used, which lands in the working directory.
  return OpenEventLog(dir.empty() ? std::string(kEventLogFile) : dir + "/" + kEventLogFile);
}

void AnalyticsController::CloseEventLog() { EventLog().Close(); }
bool AnalyticsController::isAvailable() { return EventLog().isOpen(); }
std::string AnalyticsController::eventLogPath() { return EventLog().path(); }

void AnalyticsController::Append(Engine::OrderedJson record) { EventLog().Append(record); }

void AnalyticsController::SendFireBaseEvent(const std::string& name, const Parameters& parameters) {
  // An event sent while the back-end is down is dropped, not kept for later.
  if (FirebaseController::isAvailable()) Append(EventRecord("backend", name, parameters));
}

void AnalyticsController::SendUnityEvent(const std::string& name, const Dictionary& values) {
  if (FirebaseController::isAvailable()) Append(EventRecord("engine", name, values));
}

void AnalyticsController::SendUnityEvent(const std::string& name) { SendUnityEvent(name, Dictionary{}); }

void AnalyticsController::SendEvent(const std::string& name) {
  // The engine record comes first here, while SendBoth writes the backend record first.
  SendUnityEvent(name);
  SendFireBaseEvent(name, {});
}

void AnalyticsController::SendBoth(const std::string& name, const Parameters& parameters) {
  SendFireBaseEvent(name, parameters);
  Dictionary values;
  for (const auto& [key, value] : parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) values.emplace_back(key, *text);
    else values.emplace_back(key, static_cast<int32_t>(std::get<int64_t>(value)));
  }
  SendUnityEvent(name, values);
}

void AnalyticsController::SetProperty(const std::string& id, const std::string& value) {
  if (!FirebaseController::isAvailable()) return;
  // A property record has "property" and "value" where an event has "event" and "params".
  Engine::OrderedJson record = Record("backend");
  record["property"] = id;
  record["value"] = value;
  Append(std::move(record));
}

void AnalyticsController::EnableFirebaseAnalytics() {
  if (FirebaseController::isAvailable()) s_collectionEnabled = true;
}

bool AnalyticsController::collectionEnabled() { return s_collectionEnabled; }

std::string AnalyticsController::Android_getMarketPlace() { return ""; }

void AnalyticsController::Reset() {
  s_collectionEnabled = false;
  // After this isAvailable() is false until OpenEventLog is called again.
  CloseEventLog();
}
