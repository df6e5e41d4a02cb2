/*
 * Takes a new save from the logo scene to the first match scene, then reads the event log back
 * from disk and compares what each service was sent. A restart on the same save follows, to show
 * that the events of a first start are not repeated.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "platform/base/Json.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "support/EventLogSchema.h"

namespace {

using Engine::Json;

class StartupServicesTest : public FlowFixture {
 protected:
  void Start() {
    Engine::SceneManager::LoadScene("LogoScene");
    ASSERT_TRUE(RunUntilScene("InitialScene", 60 * 30));
  }

  // Each event's parameters by service, in order; every line must pass the schema.
  static std::map<std::string, std::vector<Json>> Events(const std::string& service) {
    std::map<std::string, std::vector<Json>> events;
    std::ifstream in(AnalyticsController::eventLogPath());
    for (std::string line; std::getline(in, line);) {
      // Parsing without exceptions turns a broken line into a discarded value, which still goes to
      // the schema check but holds no event and is not collected.
      const Json record = Json::parse(line, nullptr, false);
      EXPECT_EQ(EventLogSchemaProblem(record), "") << line;
      if (record.contains("event") && record["service"] == service) events[record["event"]].push_back(record["params"]);
    }
    return events;
  }
};

TEST_F(StartupServicesTest, FreshStartReportsEachEventToBothServicesOnce) {
  Start();
  const auto backend = Events("backend");
  // Compares event names, parameters and the order within each name; the order between different
  // names is not kept by the map.
  EXPECT_EQ(backend, Events("engine"));
  ASSERT_EQ(backend.count("v3newVersion"), 1u);
  EXPECT_EQ(backend.at("v3newVersion")[0]["oldVersion"], "fresh");
  ASSERT_EQ(backend.count("v3newUser"), 1u);
  for (const char* key : {"platform", "bundleID", "marketPlace"}) EXPECT_TRUE(backend.at("v3newUser")[0].contains(key));
  ASSERT_EQ(backend.count("earn_virtual_currency"), 1u);
  EXPECT_EQ(backend.at("earn_virtual_currency")[0], Json::parse(R"({"virtual_currency_name": "gold", "value": 1000})"));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("NewUser"), 1);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("gameServices_event_event_new_user"), 1);

  Restart();
  Start();
  // Had the second start added its own lines to the log, these sizes would be 2.
  const auto again = Events("backend");
  EXPECT_EQ(again.at("v3newUser").size(), 1u);
  EXPECT_EQ(again.at("v3newVersion").size(), 1u);
}

}  // namespace
