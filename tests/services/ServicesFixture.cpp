#include "services/ServicesFixture.h"

#include <filesystem>
#include <fstream>

#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"

void ServicesFixture::SetUp() {
  GameFixture::SetUp();
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  eventLog_ = (std::filesystem::temp_directory_path() /
               (std::string("brightmarch-services-") + test->test_suite_name() + "-" + test->name() + ".jsonl"))
                  .string();
  std::filesystem::remove(eventLog_);
  AnalyticsController::OpenEventLog(eventLog_);
}

void ServicesFixture::TearDown() {
  GameFixture::TearDown();
  std::filesystem::remove(eventLog_);
}

void ServicesFixture::StartBackend() { FirebaseController::InitAsync({}); }

std::vector<Engine::Json> ServicesFixture::Lines() const {
  std::vector<Engine::Json> lines;
  std::ifstream in(eventLog_);
  for (std::string line; std::getline(in, line);) {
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
  if (backend.size() != 1 || engine.size() != 1) return {};
  EXPECT_EQ(backend[0], engine[0]) << name;
  return backend[0];
}

namespace {

std::string ParamsProblem(const Engine::Json& params, bool engine) {
  if (!params.is_object()) return "params is not an object";
  for (const auto& [key, value] : params.items()) {
    const bool allowed = value.is_string() || value.is_number_integer() || (engine && value.is_boolean());
    if (!allowed) return "parameter " + key + " is of a kind its service does not carry";
  }
  return {};
}

}  // namespace

std::string SchemaProblem(const Engine::Json& record) {
  if (!record.is_object()) return "not a JSON object";
  if (!record.contains("time") || !record["time"].is_number_integer() || record["time"].get<int64_t>() <= 0)
    return "time is not milliseconds since the epoch";
  const std::string service = record.value("service", "");
  if (service != "backend" && service != "engine") return "service is neither backend nor engine";
  if (record.contains("property")) {
    if (service != "backend") return "a property outside the backend";
    if (record.size() != 4 || !record["property"].is_string() || !record.contains("value") ||
        !record["value"].is_string())
      return "a property record is {time, service, property, value} with texts";
    return {};
  }
  if (record.size() != 4 || !record.contains("event") || !record["event"].is_string() ||
      record["event"].get<std::string>().empty() || !record.contains("params"))
    return "an event record is {time, service, event, params}";
  return ParamsProblem(record["params"], service == "engine");
}
