// The built game started again on a data folder whose event log a killed run left inside a line:
// the new run's events are whole lines of their own, and the log says which file and why.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Json.h"
#include "support/EventLogSchema.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::ReadText;

int RunGame(const fs::path& data, const fs::path& output) {
  const pid_t pid = TestSupport::LaunchGame({"--headless", "--data-dir", data.string(), "--frames", "600"}, output);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EventLogKillTest, AStartAfterAKillInsideAnEventLineWritesItsEventsOnLinesOfTheirOwn) {
  if (!fs::exists(TestSupport::GameExecutable())) GTEST_SKIP() << TestSupport::GameExecutable() << " is not built";
  const TestSupport::TempFolder data("bm-event-log-cut");
  const TestSupport::TempFolder outputs("bm-event-log-cut-out");
  ASSERT_FALSE(data.path().empty());
  ASSERT_FALSE(outputs.path().empty());
  const fs::path events = data.path() / "analytics-events.jsonl";
  ASSERT_EQ(RunGame(data.path(), outputs.path() / "first.txt"), 0) << ReadText(outputs.path() / "first.txt");
  ASSERT_FALSE(ReadText(events).empty()) << "the first start wrote no event";

  // What SIGKILL inside a write leaves: the start of a record and no line end.
  const std::string cut = R"({"time":1798758569573,"service":"backend","eve)";
  std::ofstream(events, std::ios::app) << cut;

  ASSERT_EQ(RunGame(data.path(), outputs.path() / "second.txt"), 0) << ReadText(outputs.path() / "second.txt");
  const std::string log = ReadText(data.path() / "brightmarch.log");
  EXPECT_NE(log.find("the event log " + events.string() + " ended inside a line"), std::string::npos) << log;
  std::ifstream in(events);
  int cutLines = 0, linesAfterCut = 0;
  for (std::string line; std::getline(in, line);) {
    if (line == cut) {
      ++cutLines;
      continue;
    }
    EXPECT_EQ(EventLogSchemaProblem(Engine::Json::parse(line, nullptr, false)), "") << line;
    if (cutLines > 0) ++linesAfterCut;
  }
  EXPECT_EQ(cutLines, 1) << "the cut line stays as it was, alone on its line";
  EXPECT_GT(linesAfterCut, 0) << "the second start wrote its events after it";
}

}  // namespace
