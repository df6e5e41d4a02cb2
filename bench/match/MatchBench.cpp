// Whole runs of the game's own loop, set up as the executable sets it up, with the time of every
// frame: headless (tests, computer matches, balance runs) and in a window (run it under Xvfb where
// there is no display). Reported per run: frames, the mean, median, 99th percentile and slowest
// frame in milliseconds, and how many times faster than real time the simulated clock ran.
// The whole computer-against-computer match on "Map1" (the quick-match stage, from the start-up to
// the results) reports instead: simulated seconds per CPU second, the CPU per frame of its busiest
// simulated minute, and the process's peak memory; once as the brains play it, once with every
// hero casting whatever skill is ready, twice a second.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"
#include "platform/rendering/RenderSystem.h"
#include "platform/storage/PlayerPrefs.h"
#include "units/SkillController.h"
#include "units/UnitSpawner.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWatchMatchFrames = 36000;  // ten simulated minutes
constexpr int kDenseFrames = 1800;
constexpr int kQuickMatchStage = -2;
constexpr int kMinuteFrames = 3600;
// The start-up, the loading, a ten-minute match with its overtime and end, and some to spare.
constexpr int kWholeMatchMaxFrames = 60 * 60 * 20;

// One process's worth of game: what main() sets up before its loop, and takes down after.
class GameRun {
 public:
  explicit GameRun(bool windowed) {
    const std::string dataDir = (std::filesystem::temp_directory_path() / "brightmarch-bench").string();
    std::filesystem::create_directories(dataDir);
    Engine::Debug::SetEchoToStderr(false);
    Engine::Application::SetContentPath(Engine::Application::DefaultContentPath());
    Brightmarch::ResetProcess();
    Engine::Application::SetPersistentDataPath(dataDir);
    options_.headless = !windowed;
    if (windowed) window_ = Brightmarch::OpenGameWindow(options_);
    Engine::Application::SetHeadless(window_ == nullptr);
    Brightmarch::RegisterGameComponents();
    Brightmarch::InstallGameServices();
    Engine::Input::LoadAxes(Engine::Application::contentPath() + "/input.json");
    Engine::Random::InitState(1);
    Engine::PlayerPrefs::Open(dataDir);
    loop_ = std::make_unique<Engine::EngineLoop>(window_ == nullptr);
    started_ = Brightmarch::AddPlatformSubsystems(*loop_, options_, window_.get());
    if (started_) loop_->Startup();
  }
  ~GameRun() {
    loop_->Shutdown();
    loop_.reset();
    Engine::PlayerPrefs::Close();
    Brightmarch::ResetProcess();
  }

  bool started() const { return started_ && (options_.headless || window_ != nullptr); }
  Engine::RenderSystem* render() const { return loop_->FindSubsystem<Engine::RenderSystem>(); }
  // Headless frames step the simulated clock; windowed ones the real one, as the game's run does.
  double Frame() {
    const auto begin = std::chrono::steady_clock::now();
    if (options_.headless) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
    else loop_->RunFrame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  }

 private:
  Engine::AppOptions options_;
  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::EngineLoop> loop_;
  bool started_ = false;
};

// Frame 0 builds the scene's units (what a match does behind its loading screen); the slowest frame
// after it is the one a player could feel.
void Report(benchmark::State& state, std::vector<double> frameMs) {
  if (frameMs.empty()) return;
  state.counters["load_frame_ms"] = frameMs.front();
  state.counters["max_after_load_ms"] =
      frameMs.size() > 1 ? *std::max_element(frameMs.begin() + 1, frameMs.end()) : 0.0;
  double total = 0;
  for (const double ms : frameMs) total += ms;
  std::sort(frameMs.begin(), frameMs.end());
  const auto at = [&](double fraction) { return frameMs[static_cast<size_t>(fraction * (frameMs.size() - 1))]; };
  state.counters["frames"] = static_cast<double>(frameMs.size());
  state.counters["mean_ms"] = total / frameMs.size();
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = frameMs.back();
  state.counters["x_realtime"] = frameMs.size() * kFrameSeconds * 1000.0 / total;
}

// Ten heroes and sixty minions: the watch match's six heroes and its fighters, and a second
// spawner that adds four heroes and the minions up to sixty, all meeting in the middle of the lane.
void AddDenseFight() {
  auto* spawner = Engine::GameObject::Create("DenseFightSpawner")->AddComponent<UnitSpawner>();
  spawner->heroLevel = 3;
  spawner->blueSpawn = Engine::GameObject::Find("BlueSpawn1");
  spawner->redSpawn = Engine::GameObject::Find("RedSpawn1");
  const auto add = [&](const std::string& path, Engine::Vector3 at, float yaw, const std::string& side, int slot) {
    spawner->units.push_back({Engine::Resources::LoadTemplate(path), at, yaw, side, slot});
  };
  add("Heroes/05MindEater", {18, 0, 7}, 90, "BlueSide", 4);
  add("Heroes/12Giant", {18, 0, 13}, 90, "BlueSide", 5);
  add("Heroes/09GhostEmperor", {26, 0, 7}, -90, "RedSide", -4);
  add("Heroes/11ElectricDemon", {26, 0, 13}, -90, "RedSide", -5);
  for (int i = 0; i < 26; ++i) {
    const float row = 7.0f + (i % 13) * 0.5f, column = static_cast<float>(i / 13);
    add("Minions/MinionBlue", {19.0f - column, 0, row}, 90, "", 0);
    add("Minions/MinionRed", {25.0f + column, 0, row}, -90, "", 0);
  }
}

double ThreadCpuMs();
double ProcessCpuMs();

// A windowed run also reports, per frame, the main thread's CPU and the whole process's (the
// rasteriser's threads with it), which a shared machine disturbs less than the wall clock, and
// what was drawn; BRIGHTMARCH_BENCH_SCREENSHOT names a PNG for its last frame.
void ReportDrawing(benchmark::State& state, const GameRun& run, double mainCpuMs, double processCpuMs, int frames,
                   uint64_t drawCalls, uint64_t triangles) {
  state.counters["main_cpu_ms"] = mainCpuMs / frames;
  state.counters["process_cpu_ms"] = processCpuMs / frames;
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
  state.counters["triangles"] = static_cast<double>(triangles) / frames;
  if (const char* path = std::getenv("BRIGHTMARCH_BENCH_SCREENSHOT")) run.render()->SaveScreenshot(path);
}

void RunScene(benchmark::State& state, bool windowed, bool dense, int frames) {
  for (auto _ : state) {
    GameRun run(windowed);
    if (!run.started()) {
      state.SkipWithError("the game could not start (no display for a window?)");
      return;
    }
    Engine::SceneManager::LoadScene("UnitsWatchMatch");
    if (dense) AddDenseFight();
    std::vector<double> frameMs;
    frameMs.reserve(frames);
    uint64_t drawCalls = 0, triangles = 0;
    const double mainBegin = ThreadCpuMs(), processBegin = ProcessCpuMs();
    for (int frame = 0; frame < frames; ++frame) {
      frameMs.push_back(run.Frame());
      if (!windowed) continue;
      const Engine::RenderStats& stats = run.render()->renderer().stats();
      drawCalls += stats.drawCalls;
      triangles += stats.triangles;
    }
    if (windowed)
      ReportDrawing(state, run, ThreadCpuMs() - mainBegin, ProcessCpuMs() - processBegin, frames, drawCalls,
                    triangles);
    Report(state, std::move(frameMs));
  }
}

void WatchMatchHeadless(benchmark::State& state) { RunScene(state, false, false, kWatchMatchFrames); }
void DenseFightHeadless(benchmark::State& state) { RunScene(state, false, true, kDenseFrames); }
void DenseFightWindow(benchmark::State& state) { RunScene(state, true, true, kDenseFrames); }

double CpuMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}
double ThreadCpuMs() { return CpuMs(CLOCK_THREAD_CPUTIME_ID); }
double ProcessCpuMs() { return CpuMs(CLOCK_PROCESS_CPUTIME_ID); }

// The peak resident size so far, in MB; ResetPeakMemory starts it afresh (Linux 4.0 and later).
double PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Every hero of both teams casts the first of its skills that is ready, each taught at least once.
void CastEverything(const SceneInitializer& match) {
  for (const auto* team : {&match.Heroes01, &match.Heroes02}) {
    for (const auto& hero : *team) {
      SkillController* skills = hero ? hero->GetComponent<SkillController>() : nullptr;
      if (!skills) continue;
      for (int slot = 0; slot < SkillController::kSlots; ++slot) {
        if (skills->skillLevels[slot] < 1) skills->skillLevels[slot] = 1;
        if (skills->state(slot) != SkillSlotState::Ready) continue;
        skills->UseSkill(slot);
        break;
      }
    }
  }
}

// The CPU of the busiest simulated minute, per frame.
double BusiestMinuteMs(const std::vector<double>& cpuMs) {
  const size_t window = std::min<size_t>(kMinuteFrames, cpuMs.size());
  double sum = 0, busiest = 0;
  for (size_t i = 0; i < cpuMs.size(); ++i) {
    sum += cpuMs[i];
    if (i >= window) sum -= cpuMs[i - window];
    if (i + 1 >= window) busiest = std::max(busiest, sum);
  }
  return window ? busiest / static_cast<double>(window) : 0;
}

void WholeMatch(benchmark::State& state, bool everyoneCasts) {
  for (auto _ : state) {
    ResetPeakMemory();
    GameRun run(false);
    if (!run.started()) {
      state.SkipWithError("the game could not start");
      return;
    }
    DeveloperMatch::Request(kQuickMatchStage, std::nullopt);
    Autoplay::SetEnabled(true);
    Engine::SceneManager::LoadScene("LogoScene");
    std::vector<double> matchCpuMs;
    matchCpuMs.reserve(kWholeMatchMaxFrames);
    bool over = false;
    for (int frame = 0; frame < kWholeMatchMaxFrames && !over; ++frame) {
      const SceneInitializer* match = SceneInitializer::instance();
      over = match && match->matchOver;
      if (match && everyoneCasts && frame % 30 == 0) CastEverything(*match);
      const double begin = ThreadCpuMs();
      run.Frame();
      if (match) matchCpuMs.push_back(ThreadCpuMs() - begin);
    }
    if (matchCpuMs.empty()) {
      state.SkipWithError("the match never started");
      return;
    }
    double cpuMs = 0;
    for (const double ms : matchCpuMs) cpuMs += ms;
    state.counters["match_frames"] = static_cast<double>(matchCpuMs.size());
    state.counters["ended"] = over ? 1 : 0;
    state.counters["sim_s_per_cpu_s"] = static_cast<double>(matchCpuMs.size()) * kFrameSeconds * 1000.0 / cpuMs;
    state.counters["busiest_minute_cpu_ms"] = BusiestMinuteMs(matchCpuMs);
    state.counters["peak_mb"] = PeakMemoryMb();
  }
}

void WholeMatchMap1(benchmark::State& state) { WholeMatch(state, false); }
void WholeMatchMap1EveryoneCasting(benchmark::State& state) { WholeMatch(state, true); }

BENCHMARK(WholeMatchMap1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeMatchMap1EveryoneCasting)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WatchMatchHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DenseFightHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DenseFightWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
