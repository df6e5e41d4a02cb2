/*
 * Builds each log line once and sends it to standard error, the log file and the listeners. Write
 * is the single path for all levels; a mutex guards the shared state, but listeners are called
 * after it is released. LogCapture is such a listener, registered for its own lifetime.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

namespace Engine {

namespace {

struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  bool echo = true;
  int nextListener = 1;
  std::map<int, Debug::Listener> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
  }
}

}  // namespace

void Debug::Log(std::string_view message, std::string_view context) { Write(LogLevel::Log, message, context); }
void Debug::LogWarning(std::string_view message, std::string_view context) { Write(LogLevel::Warning, message, context); }
void Debug::LogError(std::string_view message, std::string_view context) { Write(LogLevel::Error, message, context); }

void Debug::Write(LogLevel level, std::string_view message, std::string_view context) {
  std::string line = LevelPrefix(level);
  if (!context.empty()) {
    line += "[";
    line += context;
    line += "] ";
  }
  line += message;

  LogState& state = State();
  std::map<int, Listener> listeners;
  {
    // This scope ends before the listeners run because the mutex is not recursive: a listener that
    // logs or removes itself would otherwise deadlock. The price of the copy is that a listener
    // removed by another during this round still gets the line.
    std::lock_guard lock(state.mutex);
    if (state.echo) std::fprintf(stderr, "%s\n", line.c_str());
    if (state.file) {
      std::fprintf(state.file, "%s\n", line.c_str());
      // Flushed per line, so the log is complete up to the last message if the process crashes.
      std::fflush(state.file);
    }
    listeners = state.listeners;
  }
  for (auto& [id, listener] : listeners) listener(level, line);
}

void Debug::SetLogFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // The old file is closed first, so the rename below acts on a finished log.
  if (state.file) std::fclose(state.file);
  state.file = nullptr;
  if (path.empty()) return;
  // One run, one log: the previous run's stays beside it, the one before that is dropped.
  std::error_code error;
  if (std::filesystem::exists(path, error)) std::filesystem::rename(path, path + ".1", error);
  // If this fails, file stays null and Write skips it, while the other outputs go on.
  state.file = std::fopen(path.c_str(), "w");
}

void Debug::SetEchoToStderr(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

int Debug::AddListener(Listener listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const int id = state.nextListener++;
  state.listeners[id] = std::move(listener);
  return id;
}

void Debug::RemoveListener(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.erase(id);
}

LogCapture::LogCapture() {
  // The listener holds this object's address, so the destructor must remove it and copying is
  // deleted.
  id_ = Debug::AddListener([this](LogLevel level, std::string_view line) {
    text_ += line;
    text_ += '\n';
    // The level's value is the index, so counts_ needs one slot per LogLevel.
    ++counts_[static_cast<int>(level)];
  });
}

LogCapture::~LogCapture() { Debug::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view fragment) const { return text_.find(fragment) != std::string::npos; }

int LogCapture::Count(std::string_view fragment) const {
  int count = 0;
  // The search resumes one character on, so overlapping matches count: "aa" occurs twice in "aaa".
  for (size_t at = text_.find(fragment); at != std::string::npos; at = text_.find(fragment, at + 1)) ++count;
  return count;
}

int LogCapture::CountAtLevel(LogLevel level) const { return counts_[static_cast<int>(level)]; }

}  // namespace Engine
