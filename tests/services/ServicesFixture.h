#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Json.h"
#include "support/GameFixture.h"

// The game with its event log in a fresh file; the remote back-end is started by the test.
class ServicesFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void StartBackend();
  // Every line of the log; each must pass the schema of services/README.md.
  std::vector<Engine::Json> Lines() const;
  // "name" for each backend event line, in order.
  std::vector<std::string> BackendEvents() const;
  // The event's backend and engine lines; a failure unless there is exactly one of each with
  // the same parameters.
  Engine::Json OnlyEvent(const std::string& name) const;

  std::string eventLog_;
};

// Empty when the record passes the event log's schema, else what is wrong with it.
std::string SchemaProblem(const Engine::Json& record);
