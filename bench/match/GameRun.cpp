/*
 * Brings the game up for a benchmark, steps it a frame at a time and takes it down again. The
 * constructor resets process-wide state, registers the game, opens the store and starts the loop;
 * callers check started() before they run frames. StartAutoplayMatch asks for a match, Frame
 * advances it and RunningMatch tells when it is under way. The state is shared by the process, so
 * one run must end before the next begins.
 */
#include "GameRun.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "GameRegistration.h"
#include "GameResets.h"
#include "PlatformSubsystems.h"
#include "flow/Autoplay.h"
#include "flow/DeveloperMatch.h"
#include "flow/SceneInitializer.h"
#include "ai/Nexus.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/GlRenderer.h"
#include "platform/rendering/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"

namespace Bench {

namespace {

// One folder per process: two benchmark programs run side by side must not wipe each other's store.
std::string FreshDataDir() {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brightmarch-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

}  // namespace

GameRun::GameRun(bool windowed) : dataDir_(FreshDataDir()) {
  const std::string& dataDir = dataDir_;
  Engine::Debug::SetEchoToStderr(false);
  Engine::Application::SetContentPath(Engine::Application::DefaultContentPath());
  Brightmarch::ResetProcess();
  Engine::Application::SetPersistentDataPath(dataDir);
  options_.headless = !windowed;
  if (windowed) window_ = Brightmarch::OpenGameWindow(options_);
  // Tests the window, not the request: if one was asked for but did not open, the loop is built
  // headless, while options_.headless stays false so started() returns false.
  Engine::Application::SetHeadless(window_ == nullptr);
  Brightmarch::RegisterGameComponents();
  Brightmarch::InstallGameServices();
  Engine::Input::LoadAxes(Engine::Application::contentPath() + "/input.json");
  Engine::Random::InitState(1);
  Engine::PlayerPrefs::Open(dataDir);
  loop_ = std::make_unique<Engine::EngineLoop>(window_ == nullptr);
  started_ = Brightmarch::AddPlatformSubsystems(*loop_, options_, window_.get());
  if (started_) loop_->Startup();
  // Null when headless, when start-up failed or when the renderer is not the GL one; the overrides
  // below are then ignored.
  auto* gl = started_ && window_ ? dynamic_cast<Engine::GlRenderer*>(&render()->renderer()) : nullptr;
  if (const char* path = std::getenv("BRIGHTMARCH_BENCH_SCREENSHOT"); path && *path && gl) {
    screenshotPath_ = path;
    loop_->SetFixedStep(true);
    gl->SetRenderScale(1);
  }
  // Applied after the screenshot block, so an explicit scale replaces the 1 set there.
  if (const char* scale = std::getenv("BRIGHTMARCH_BENCH_RENDER_SCALE"); scale && gl) gl->SetRenderScale(std::stof(scale));
}

// The loop is destroyed while the store is still open, and the folder goes only after the store is
// closed. Autoplay and the requested match outlive this object, so they are cleared for the next
// run.
GameRun::~GameRun() {
  loop_->Shutdown();
  loop_.reset();
  Engine::PlayerPrefs::Close();
  Autoplay::SetEnabled(false);
  DeveloperMatch::Forget();
  Brightmarch::ResetProcess();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

Engine::RenderSystem* GameRun::render() const { return loop_->FindSubsystem<Engine::RenderSystem>(); }

float GameRun::renderScale() const {
  const auto* gl = window_ ? dynamic_cast<const Engine::GlRenderer*>(&render()->renderer()) : nullptr;
  return gl ? gl->renderScale() : 1.0f;
}

void GameRun::StartAutoplayMatch(int stageId) {
  DeveloperMatch::Request(stageId, std::nullopt);
  Autoplay::SetEnabled(true);
  Engine::SceneManager::LoadScene("LogoScene");
}

SceneInitializer* GameRun::RunningMatch() {
  SceneInitializer* match = SceneInitializer::instance();
  // Polled each frame, this gives null, then the match, then null once matchOver is set; RealMatch
  // takes that later null as the end.
  return match && match->Nexus01 && !match->matchOver ? match : nullptr;
}

void GameRun::SaveScreenshot() {
  // The path is kept only when there is a GL renderer, so a headless run does nothing here.
  if (!screenshotPath_.empty()) render()->renderer().SaveScreenshot(screenshotPath_);
}

void GameRun::Frame() {
  if (options_.headless) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
  else loop_->RunFrame();
}

}  // namespace Bench
