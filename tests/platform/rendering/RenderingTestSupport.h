#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/RenderSystem.h"

namespace RenderingTest {

// A clean headless engine with the render system on the null renderer (1280 x 720).
class RenderingFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Step(int frames = 1);
  const Engine::RenderFrame& frame() { return render_->lastFrame(); }

  // A camera at `position` looking along +Z.
  Engine::Camera* MakeCamera(const std::string& name, Engine::Vector3 position, const std::string& tag = "Untagged");
  // A unit box with a renderer at `position` on the named layer.
  Engine::MeshRenderer* MakeBox(const std::string& name, Engine::Vector3 position,
                                const std::string& layer = "Default");

  std::unique_ptr<Engine::EngineLoop> loop_;
  Engine::RenderSystem* render_ = nullptr;
};

}  // namespace RenderingTest
