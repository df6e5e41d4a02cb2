#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "config/Profile.h"
#include "platform/base/Json.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/AnalyticsController.h"
#include "services/FirebaseController.h"
#include "support/GameFixture.h"

// The game (GameFixture: an empty in-memory preference store, no live profile) with an event log in a
// fresh file and the remote back-end up.
class ConfigFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    eventLog_ =
        (std::filesystem::temp_directory_path() /
         (std::string("brightmarch-config-") + test->test_suite_name() + "-" + test->name() + ".jsonl"))
            .string();
    std::filesystem::remove(eventLog_);
    AnalyticsController::OpenEventLog(eventLog_);
    FirebaseController::InitAsync({});
  }

  void TearDown() override {
    GameFixture::TearDown();
    std::filesystem::remove(eventLog_);
  }

  // The backend's lines (events and properties); the engine's carry the same events.
  std::vector<Engine::Json> Events() const {
    std::vector<Engine::Json> lines;
    std::ifstream in(eventLog_);
    for (std::string line; std::getline(in, line);) {
      Engine::Json record = Engine::Json::parse(line);
      if (record.value("service", "") == "backend") lines.push_back(std::move(record));
    }
    return lines;
  }

  std::vector<Engine::Json> EventsNamed(const std::string& name) const {
    std::vector<Engine::Json> named;
    for (const auto& line : Events())
      if (line.value("event", "") == name) named.push_back(line);
    return named;
  }

  std::string eventLog_;
};
