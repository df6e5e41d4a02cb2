#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/EngineLoop.h"

// A clean engine on the simulated 1/60 s clock, the game's content, a fresh data folder with its
// own preference store and event log, and every start-up state of the process back at its start.
class FlowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Ends the engine and closes the store, keeping the data folder: the next Restart is a second
  // start of the game on the same save.
  void Restart();
  void Frames(int count);
  // Runs frames until the scene is the active one or the frame budget is spent; true when it is.
  bool RunUntilScene(const std::string& name, int maxFrames);
  // The scene names of the "Scene loaded" lines, in order.
  std::vector<std::string> LoadedScenes() const;
  // A press and release of the primary pointer at the start of the next frame.
  static void PressPrimaryPointer();

  std::filesystem::path dataDir_;
  std::unique_ptr<Engine::EngineLoop> loop_;
  std::unique_ptr<Engine::LogCapture> log_;

 private:
  void StartProcess();
  void EndProcess();
};
