// The quick-match stage (-2, "Map1", three computer heroes a side) played headless from the start-up
// to the match's end, as `brightmarch --headless --stage -2 --autoplay` plays it. Reported: the
// frames of the match, simulated frames per CPU second, the cost of a busy frame (the 99th
// percentile and the slowest match frame) and how many times faster than real time the match ran.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameRegistration.h"
#include "GameResets.h"
#include "PlatformSubsystems.h"
#include "flow/Autoplay.h"
#include "flow/DeveloperMatch.h"
#include "flow/SceneInitializer.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/AppOptions.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kQuickMatchStage = -2;
// Start-up, loading and a ten-minute match with its end, and some to spare.
constexpr int kMaxFrames = 60 * 60 * 12;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What main() sets up around its loop for a headless autoplay run, and takes down after.
class AutoplayRun {
 public:
  AutoplayRun() {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "brightmarch-bench-autoplay").string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Engine::Debug::SetEchoToStderr(false);
    Engine::Application::SetContentPath(Engine::Application::DefaultContentPath());
    Brightmarch::ResetProcess();
    Engine::Application::SetPersistentDataPath(dataDir);
    options_.headless = true;
    Engine::Application::SetHeadless(true);
    Brightmarch::RegisterGameComponents();
    Brightmarch::InstallGameServices();
    Engine::Input::LoadAxes(Engine::Application::contentPath() + "/input.json");
    Engine::Random::InitState(1);
    Engine::PlayerPrefs::Open(dataDir);
    DeveloperMatch::Request(kQuickMatchStage, std::nullopt);
    Autoplay::SetEnabled(true);
    loop_ = std::make_unique<Engine::EngineLoop>(true);
    started_ = Brightmarch::AddPlatformSubsystems(*loop_, options_, nullptr);
    if (started_) loop_->Startup();
  }
  ~AutoplayRun() {
    loop_->Shutdown();
    loop_.reset();
    Engine::PlayerPrefs::Close();
    Brightmarch::ResetProcess();
  }

  bool started() const { return started_; }
  double Frame() {
    const auto begin = std::chrono::steady_clock::now();
    loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  }

 private:
  Engine::AppOptions options_;
  std::unique_ptr<Engine::EngineLoop> loop_;
  bool started_ = false;
};

void QuickMatchAutoplay(benchmark::State& state) {
  for (auto _ : state) {
    AutoplayRun run;
    if (!run.started()) {
      state.SkipWithError("the game could not start");
      return;
    }
    Engine::SceneManager::LoadScene("LogoScene");
    std::vector<double> matchMs;
    matchMs.reserve(kMaxFrames);
    double cpuAtStart = 0;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      const SceneInitializer* match = SceneInitializer::instance();
      if (match && match->matchOver) break;
      const bool inMatch = match != nullptr;
      if (inMatch && matchMs.empty()) cpuAtStart = CpuSeconds();
      const double ms = run.Frame();
      if (inMatch) matchMs.push_back(ms);
    }
    if (matchMs.empty()) {
      state.SkipWithError("the match never started");
      return;
    }
    const double cpu = CpuSeconds() - cpuAtStart;
    double wall = 0;
    for (const double ms : matchMs) wall += ms;
    std::vector<double> sorted = matchMs;
    std::sort(sorted.begin(), sorted.end());
    state.counters["match_frames"] = static_cast<double>(matchMs.size());
    state.counters["frames_per_cpu_s"] = static_cast<double>(matchMs.size()) / cpu;
    state.counters["busy_frame_p99_ms"] = sorted[static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
    state.counters["busy_frame_max_ms"] = sorted.back();
    state.counters["x_realtime"] = static_cast<double>(matchMs.size()) * kFrameSeconds * 1000.0 / wall;
  }
}

BENCHMARK(QuickMatchAutoplay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
