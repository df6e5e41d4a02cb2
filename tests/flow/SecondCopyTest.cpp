// Two copies of the built game on one data folder: the second stops at once, saying which folder
// and which copy holds it, and leaves the save and the first one's log alone; the lock goes with
// the first copy, whether it quits or is killed.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::ReadText;

// The game on `data` for `frames` frames, its output in `output`.
pid_t Launch(const fs::path& data, const std::string& frames, const fs::path& output) {
  return TestSupport::LaunchGame({"--headless", "--data-dir", data.string(), "--frames", frames}, output);
}

int ExitCode(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A first copy that plays on until it is stopped, once its first scene has loaded (its own output
// says so: the log in the folder may still be the run's before).
pid_t LaunchRunning(const fs::path& data, const fs::path& output) {
  const pid_t pid = Launch(data, "100000000", output);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  while (ReadText(output).find("Scene loaded:") == std::string::npos) {
    int status = 0;
    if (std::chrono::steady_clock::now() > deadline || waitpid(pid, &status, WNOHANG) == pid) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return pid;
}

TEST(SecondCopyTest, ASecondCopyOnTheSameDataFolderStopsAndTheLockGoesWithTheFirst) {
  if (!fs::exists(TestSupport::GameExecutable())) GTEST_SKIP() << TestSupport::GameExecutable() << " is not built";
  const TestSupport::TempFolder data("bm-second-copy");
  const TestSupport::TempFolder outputs("bm-second-copy-out");

  for (const int stop : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(stop == SIGTERM ? "the first copy quits" : "the first copy is killed");
    // Each run its own output file: a file of the run before would tell of a start too early.
    const fs::path firstOutput = outputs.path() / ("first-" + std::to_string(stop) + ".txt");
    const pid_t first = LaunchRunning(data.path(), firstOutput);
    ASSERT_GT(first, 0) << ReadText(firstOutput);
    const std::string firstLog = ReadText(data.path() / "brightmarch.log");

    const fs::path secondOutput = outputs.path() / ("second-" + std::to_string(stop) + ".txt");
    EXPECT_EQ(ExitCode(Launch(data.path(), "5", secondOutput)), 1);
    const std::string said = ReadText(secondOutput);
    EXPECT_NE(said.find("the data folder " + data.path().string() + " is in use"), std::string::npos) << said;
    EXPECT_NE(said.find("(process " + std::to_string(first) + ")"), std::string::npos) << said;
    EXPECT_NE(said.find((data.path() / "brightmarch.lock").string()), std::string::npos) << said;
    EXPECT_EQ(ReadText(data.path() / "brightmarch.log").find(firstLog), 0u) << "the first copy's log goes on";

    kill(first, stop);
    EXPECT_EQ(ExitCode(first), stop == SIGTERM ? 0 : -1);
    const fs::path thirdOutput = outputs.path() / ("third-" + std::to_string(stop) + ".txt");
    EXPECT_EQ(ExitCode(Launch(data.path(), "5", thirdOutput)), 0) << ReadText(thirdOutput);
  }
}

}  // namespace
