// The built game wins stage 3 by its script and is killed (SIGKILL) on its results screen, and,
// run after run, right after one more write of its store counted from the match's start, until a
// run has left the results. Whatever the moment, the reopened save pays the victory exactly when
// it records it.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/PrefsDatabase.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::ReadText;

fs::path Game() { return TestSupport::GameExecutable(); }

// The moment of the store's last write: the write-ahead log changes with every commit.
long long LastWrite(const fs::path& data) {
  struct stat info {};
  if (stat((data / "prefs.sqlite-wal").c_str(), &info) != 0) return 0;
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

fs::path Script(const char* name) { return fs::path(__FILE__).parent_path() / "scripts" / name; }

pid_t Launch(const fs::path& data, const fs::path& script) {
  return TestSupport::LaunchGame({"--headless", "--seed", "3", "--data-dir", data.string(), "--stage", "3", "--frames",
                                  "100000", "--match-script", script.string()},
                                 data / "out.log");
}

struct Outcome {
  bool killed = false;
  bool exited = false;
  int writes = 0;  // since the match started, as seen
};

// Runs the game and kills it once `killAfter` writes of its store followed the match's start;
// a run that ends before that many is let finish.
Outcome RunKilledAfter(const fs::path& data, int killAfter) {
  Outcome outcome;
  const pid_t pid = Launch(data, Script("stage3-victory.json"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  bool started = false;
  long long seen = 0;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      outcome.exited = true;
      return outcome;
    }
    if (!started && ReadText(data / "out.log").find("Match started:") != std::string::npos) {
      started = true;
      seen = LastWrite(data);
    }
    if (started) {
      const long long now = LastWrite(data);
      if (now != seen) {
        seen = now;
        if (++outcome.writes == killAfter) {
          kill(pid, SIGKILL);
          waitpid(pid, &status, 0);
          outcome.killed = true;
          return outcome;
        }
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return outcome;
}

// Runs the game with the script that stays on the results screen and kills it once the results
// have shown; false when they never did.
bool RunKilledOnTheResults(const fs::path& data) {
  const pid_t pid = Launch(data, Script("stage3-victory-stay.json"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  bool shown = false;
  int status = 0;
  while (!shown && std::chrono::steady_clock::now() < deadline && waitpid(pid, &status, WNOHANG) != pid) {
    shown = ReadText(data / "out.log").find("no screenshot results-shown") != std::string::npos;
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return shown;
}

int Stored(const Engine::PrefMap& values, const std::string& key) {
  const auto found = values.find("Profile00" + key);
  if (found == values.end()) return 0;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : 0;
}

Engine::PrefMap Reopened(const fs::path& data) {
  Engine::PrefsDatabase store;
  EXPECT_EQ(store.Open((data / "prefs.sqlite").string()), Engine::PrefsDatabase::OpenResult::Opened);
  return store.LoadAll();
}

// The player sits on the results screen when the game is killed: the victory is paid and counted.
TEST(ResultsKillTest, AKillOnTheResultsScreenFindsTheVictoryPaidAndCounted) {
  if (!fs::exists(Game())) GTEST_SKIP() << Game() << " is not built";
  const TestSupport::TempFolder data("bm-results-kill");
  ASSERT_FALSE(data.path().empty());
  ASSERT_TRUE(RunKilledOnTheResults(data.path())) << ReadText(data.path() / "out.log");
  const Engine::PrefMap values = Reopened(data.path());
  EXPECT_GT(Stored(values, "achievement_gold_amount"), 0);
  EXPECT_EQ(Stored(values, "_wins"), 1);
  EXPECT_EQ(Stored(values, "_map3_matchsPlayed"), 1);
  EXPECT_EQ(Stored(values, "_map3_objective0"), 1);
}

TEST(ResultsKillTest, AKillAtAnyWriteOfTheMatchEndLeavesTheVictoryPaidAndCountedOrNeither) {
  if (!fs::exists(Game())) GTEST_SKIP() << Game() << " is not built";
  bool pastResults = false;  // a run reached the menu: every write of the results was a kill point
  for (int killAfter = 1; killAfter <= 40 && !pastResults; ++killAfter) {
    SCOPED_TRACE("killed after write " + std::to_string(killAfter));
    const TestSupport::TempFolder data("bm-results-kill");
    ASSERT_FALSE(data.path().empty());
    const Outcome outcome = RunKilledAfter(data.path(), killAfter);
    ASSERT_TRUE(outcome.killed || outcome.exited) << "the run neither ended nor reached its writes";
    const std::string log = ReadText(data.path() / "out.log");
    pastResults = log.find("Scene loaded: MainMenu_03") != std::string::npos;
    const Engine::PrefMap values = Reopened(data.path());
    const bool paid = Stored(values, "achievement_gold_amount") > 0;
    EXPECT_EQ(Stored(values, "_wins"), paid ? 1 : 0) << log;
    EXPECT_EQ(Stored(values, "_map3_matchsPlayed"), paid ? 1 : 0);
    EXPECT_EQ(Stored(values, "_map3_objective0"), paid ? 1 : 0);
    if (outcome.exited || pastResults) {
      EXPECT_TRUE(paid) << log;
    }
  }
  EXPECT_TRUE(pastResults) << "forty writes and the run still had not left the results";
}

}  // namespace
