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

// An empty in-memory preference store, no live profile, and an event log in a fresh file.
class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::PlayerPrefs::DeleteAll();
    Profile::Destroy();
    Constants::m_step.clear();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    eventLog_ =
        (std::filesystem::temp_directory_path() /
         (std::string("brightmarch-config-") + test->test_suite_name() + "-" + test->name() + ".jsonl"))
            .string();
    std::filesystem::remove(eventLog_);
    AnalyticsController::OpenEventLog(eventLog_);
  }

  void TearDown() override {
    Profile::Destroy();
    AnalyticsController::CloseEventLog();
    std::filesystem::remove(eventLog_);
    Engine::PlayerPrefs::DeleteAll();
  }

  std::vector<Engine::Json> Events() const {
    std::vector<Engine::Json> lines;
    std::ifstream in(eventLog_);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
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
