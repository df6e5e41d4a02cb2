/*
 * Gives each services test its own event log file and reads it back as checked JSON records. Lines
 * parses the whole file anew on every call, and BackendEvents and OnlyEvent filter its result, so
 * they see whatever has been written by then.
 */
#include "services/ServicesFixture.h"

#include <filesystem>
#include <fstream>

#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "support/EventLogSchema.h"

void ServicesFixture::SetUp() {
  GameFixture::SetUp();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Suite and test name are part of the file name, so different tests running at once do not share
  // a log.
  eventLog_ = (std::filesystem::temp_directory_path() /
               (std::string("brightmarch-services-") + test->test_suite_name() + "-" + test->name() + ".jsonl"))
                  .string();
  // Lines left by an aborted run would otherwise be counted as this test's.
  std::filesystem::remove(eventLog_);
  AnalyticsController::OpenEventLog(eventLog_);
}

void ServicesFixture::TearDown() {
  GameFixture::TearDown();
  // The file goes last, after the game that writes to it is torn down.
  std::filesystem::remove(eventLog_);
}

void ServicesFixture::StartBackend() { FirebaseController::InitAsync({}); }

std::vector<Engine::Json> ServicesFixture::Lines() const {
  std::vector<Engine::Json> lines;
  std::ifstream in(eventLog_);
  for (std::string line; std::getline(in, line);) {
    // With exceptions off, a malformed line does not throw here but is left for SchemaProblem to
    // judge.
    Engine::Json record = Engine::Json::parse(line, nullptr, false);
    const std::string problem = SchemaProblem(record);
    EXPECT_TRUE(problem.empty()) << problem << ": " << line;
    lines.push_back(std::move(record));
  }
  return lines;
}

std::vector<std::string> ServicesFixture::BackendEvents() const {
  std::vector<std::string> names;
  for (const auto& line : Lines())
    if (line.contains("event") && line["service"] == "backend") names.push_back(line["event"]);
  return names;
}

Engine::Json ServicesFixture::OnlyEvent(const std::string& name) const {
  std::vector<Engine::Json> backend, engine;
  for (const auto& line : Lines()) {
    if (line.value("event", "") != name) continue;
    (line["service"] == "backend" ? backend : engine).push_back(line["params"]);
  }
  EXPECT_EQ(backend.size(), 1u) << name;
  EXPECT_EQ(engine.size(), 1u) << name;
  // EXPECT does not stop the function, so this return keeps the index below off an empty vector.
  if (backend.size() != 1 || engine.size() != 1) return {};
  EXPECT_EQ(backend[0], engine[0]) << name;
  return backend[0];
}

std::string SchemaProblem(const Engine::Json& record) { return EventLogSchemaProblem(record); }
