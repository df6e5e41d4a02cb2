#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/AppOptions.h"
#include "platform/engine/EngineLoop.h"
#include "platform/render/Window.h"

namespace Engine {
class RenderSystem;
}
class SceneInitializer;

namespace Bench {

// One process's worth of game, as main() sets it up before its loop and takes it down after: the
// game's registration, its services, the store in a fresh temporary folder and the platform's
// subsystems, headless or in a window of 1280 x 720. BRIGHTMARCH_BENCH_RENDER_SCALE fixes a window's
// render scale (1 for full resolution) where the game would pick it from how long frames take.
// BRIGHTMARCH_BENCH_SCREENSHOT=PATH steps a window's frames by 1/60 s, so that two builds draw the
// same frames, at full resolution unless the scale is fixed, and SaveScreenshot writes the last one.
class GameRun {
 public:
  explicit GameRun(bool windowed);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  bool started() const { return started_ && (options_.headless || window_ != nullptr); }
  bool windowed() const { return window_ != nullptr; }
  Engine::RenderSystem* render() const;
  // The share of the screen's resolution the last frame's 3D scene was drawn at (1 headless).
  float renderScale() const;

  // From the start-up, as --stage ID --autoplay plays it: every hero computer-controlled.
  void StartAutoplayMatch(int stageId);
  // The match bootstrap once its map is there and its units are awake; null before and after.
  static SceneInitializer* RunningMatch();
  // Headless frames step the simulated clock by 1/60 s; windowed ones by the wall clock, as the
  // game's own run does.
  void Frame();
  // The last frame drawn, to BRIGHTMARCH_BENCH_SCREENSHOT's path, where that is set.
  void SaveScreenshot();

 private:
  std::string dataDir_;
  Engine::AppOptions options_;
  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::EngineLoop> loop_;
  bool started_ = false;
  std::string screenshotPath_;
};

}  // namespace Bench
