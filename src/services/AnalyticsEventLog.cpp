#include "services/AnalyticsEventLog.h"

#include <fstream>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

bool AnalyticsEventLog::Open(const std::string& path) {
  std::lock_guard lock(mutex_);
  std::ofstream probe(path, std::ios::app);
  if (!probe) {
    Engine::Debug::LogWarning("cannot open the event log " + path, "Analytics");
    open_ = false;
    return false;
  }
  path_ = path;
  open_ = true;
  return true;
}

void AnalyticsEventLog::Close() {
  std::lock_guard lock(mutex_);
  open_ = false;
}

bool AnalyticsEventLog::isOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}

std::string AnalyticsEventLog::path() const {
  std::lock_guard lock(mutex_);
  return path_;
}

void AnalyticsEventLog::Append(const Engine::OrderedJson& record) {
  std::lock_guard lock(mutex_);
  if (!open_) return;
  // Reopened per line: events are rare, and the file stays valid whatever happens between them.
  std::ofstream out(path_, std::ios::app);
  out << record.dump(-1, ' ', false, Engine::OrderedJson::error_handler_t::replace) << '\n';
  out.flush();
  if (!out) Engine::Debug::LogWarning("cannot append to the event log " + path_, "Analytics");
}
