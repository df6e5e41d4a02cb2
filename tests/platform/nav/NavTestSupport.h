#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathGridComponent.h"

namespace NavTest {

// Counts the answers a path agent sends to its object.
class AnswerProbe : public Engine::Behaviour {
 public:
  void OnNavigationRequestSucceeded() { ++succeeded; }
  void OnNavigationRequestFailed() { ++failed; }
  void OnPathRequestSucceeded() { ++planned; }

  int succeeded = 0;
  int failed = 0;
  int planned = 0;
};

class NavFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Frames(int count);
  // A path manager of `size` x `size` cells of 1 with its corner at the origin.
  Engine::PathGridComponent* Manager(int size = 40);
  Engine::GameObject* Obstacle(const std::string& name, Engine::Vector3 center, Engine::Vector2 size);
  Engine::PathAgent* Agent(Engine::Vector3 position);

  std::unique_ptr<Engine::EngineLoop> loop_;
  AnswerProbe* answers_ = nullptr;
};

}  // namespace NavTest
