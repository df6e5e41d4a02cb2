#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The built game run as a whole process, as a player starts it, on a data folder of its own; what
// it left behind is read afterwards: its log and its store.
class ScenarioRun {
 public:
  // A fresh data folder under the test's temporary folder.
  explicit ScenarioRun(const std::string& name);

  // A value of the player's profile, or (`profiled` false) of the store's own settings.
  struct Value {
    std::string key;
    int value;
    bool profiled = true;
  };
  // The store of a player past the first tutorial: the tutorial match done, the starting purse
  // given, `gold` in the purse, and `more` values; written in one opening of the store.
  void SeedPastTutorial(int gold, const std::vector<Value>& more = {}) const;

  // Runs the game with `options` until it exits, or kills it after `seconds` of wall time; its exit
  // code (-1 when it did not exit by itself).
  int Play(const std::string& options, int seconds);
  // The same, but once the log holds the lines `until` in their order the game is stopped a moment
  // later as a player closes it (SIGTERM: the frame ends, the save is written and closed); true when
  // it got there and stopped cleanly.
  bool PlayUntil(const std::string& options, const std::vector<std::string>& until, int seconds);

  // The run's log file, and its console (where a crash leaves its last words).
  const std::string& log() const { return log_; }
  const std::string& console() const { return console_; }
  // The end of the log, for failure messages.
  std::string Tail(size_t chars = 3000) const;
  int Count(const std::string& fragment) const;
  // The log's lines from the first holding `from` to the first after it holding `to`, both kept;
  // this run's folder reads "<run>" in them, so that two runs' lines compare.
  std::vector<std::string> Lines(const std::string& from, const std::string& to) const;

  // A value of the player's profile in the store, read while the game is not running.
  int Saved(const std::string& key) const;

  // The source tree's folder of scenario scripts, and the one `make run` plays.
  static std::filesystem::path ScriptsDir() { return std::filesystem::path(BRIGHTMARCH_SOURCE_DIR) / "tests" / "scenario" / "scripts"; }
  static std::filesystem::path RunScriptsDir() { return std::filesystem::path(BRIGHTMARCH_SOURCE_DIR) / "scripts" / "scenario"; }

  const std::filesystem::path dir;

 private:
  std::string Command(const std::string& options);
  void ReadResults();
  std::string log_;
  std::string console_;
};
