#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/EngineLoop.h"

namespace CoreTest {

// A clean engine, a fresh preference store in a temporary folder and the library's clocks and
// registries at their first-use state. Frames run on the simulated 1/60 s clock and poll HTTP.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Frames(int count);
  // Frames until the condition holds or the frame budget is spent; true when it held.
  template <typename Condition>
  bool FramesUntil(Condition condition, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  std::string dataDir_;
  std::unique_ptr<Engine::EngineLoop> loop_;
};

// A fresh temporary folder.
std::string MakeTempDir();

}  // namespace CoreTest
