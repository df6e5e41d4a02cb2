#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/graph/BehaviourGraph.h"

namespace GraphTest {

// Every call the probe and the recording actions receive, in order.
std::vector<std::string>& Calls();

// A component with methods a graph calls by name.
class Probe : public Engine::Behaviour {
 public:
  void Ping() { Calls().push_back(name() + ":Ping"); }
  void Hit(int amount) { Calls().push_back(name() + ":Hit " + std::to_string(amount)); }
  void Say(std::string text) { Calls().push_back(name() + ":Say " + text); }
  void Aim(Engine::GameObject* at) { Calls().push_back(name() + ":Aim " + (at ? at->name() : "null")); }
};

// Registers the graph, animation and probe types and the recording actions "Note" (writes
// "enter/update/exit <state>") and "Shout" (sends the event in its state's variable on enter).
void RegisterTestTypes();

// Parses a graph from JSON text; fails the test when it does not load.
std::shared_ptr<const Engine::GraphDefinition> Graph(const std::string& json);

class GraphFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Frames(int count);
  // A new object running the graph.
  Engine::BehaviourGraph* Run(const std::string& json, const std::string& objectName = "unit");

  std::unique_ptr<Engine::EngineLoop> loop_;
};

}  // namespace GraphTest
