#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Log, Warning, Error };

// The engine's log: every line goes to standard error and, once a data folder is known, to
// "brightmarch.log" there (the previous run's log kept as "brightmarch.log.1"). Listeners see each
// line too (tests use them to check a report).
class Debug {
 public:
  static void Log(std::string_view message, std::string_view context = {});
  static void LogWarning(std::string_view message, std::string_view context = {});
  static void LogError(std::string_view message, std::string_view context = {});
  static void Write(LogLevel level, std::string_view message, std::string_view context = {});

  // Starts a new log file at `path`, the file there before moved to `path` + ".1"; an empty path
  // closes it.
  static void SetLogFile(const std::string& path);
  static void SetEchoToStderr(bool echo);

  using Listener = std::function<void(LogLevel, std::string_view line)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

// Collects log lines for as long as it lives; for tests that check what was reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  int CountAtLevel(LogLevel level) const;
  const std::string& text() const { return text_; }

 private:
  int id_;
  std::string text_;
  int counts_[3] = {0, 0, 0};
};

}  // namespace Engine
