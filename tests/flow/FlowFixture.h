#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "support/GameFixture.h"

namespace Engine {
class ScriptedRun;
}

// The game (GameFixture) on a fresh data folder with its own preference store and event log, a
// remote configuration without a source and no network.
class FlowFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AddSubsystems(Engine::EngineLoop& loop) override;

  // Ends the engine and closes the store, keeping the data folder: the next Restart is a second
  // start of the game on the same save.
  void Restart();
  // Runs frames until the scene is the active one or the frame budget is spent; true when it is.
  bool RunUntilScene(const std::string& name, int maxFrames);
  // The scene names of the "Scene loaded" lines, in order.
  std::vector<std::string> LoadedScenes() const;
  // A press and release of the primary pointer at the start of the next frame.
  static void PressPrimaryPointer();
  // The script at `path`, started once `startScene` is loaded, added to the loop; null with the
  // reason in `error` when it cannot be read.
  static Engine::ScriptedRun* AddScriptedRun(Engine::EngineLoop& loop, const std::string& path,
                                             const std::string& startScene, std::string& error);

  std::filesystem::path dataDir_;
  std::unique_ptr<Engine::LogCapture> log_;

 private:
  void StartProcess();
  void EndProcess();
};
