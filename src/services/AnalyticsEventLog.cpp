#include "services/AnalyticsEventLog.h"

#include <filesystem>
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
  probe.close();
  EndCutLine(path);
  path_ = path;
  open_ = true;
  return true;
}

// A process killed inside a write leaves a line without its end; the next line would be glued to
// it and lost with it. That line is ended, so only it reads as broken.
void AnalyticsEventLog::EndCutLine(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size == 0) return;
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(size) - 1);
  char last = '\n';
  if (!in.get(last) || last == '\n') return;
  std::ofstream out(path, std::ios::app);
  out << '\n';
  out.flush();
  Engine::Debug::LogWarning("the event log " + path + " ended inside a line (a run was stopped while writing it); " +
                                "that line is closed and left as it was, new events start on the next",
                            "Analytics");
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
