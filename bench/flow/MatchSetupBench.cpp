// The match bootstrap of a three-a-side "Map1" stage: from loading "InitialScene" to the clock's
// start (both teams, the minion pool, the additive map, every unit woken), in headless frames.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "GameRegistration.h"
#include "GameResets.h"
#include "config/ArenaInfoLoader.h"
#include "config/MapInformation.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "flow/SceneInitializer.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

std::string ContentDir() {
  return Engine::Application::DefaultContentPath();
}

constexpr int kStage = 16;  // "Map1", three heroes a side
// At 1/60 s a headless frame, this allows ten simulated seconds for the match to start.
constexpr int kFrameBudget = 600;

void MatchSetup(benchmark::State& state) {
  Engine::Debug::SetEchoToStderr(false);
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("brightmarch-bench-match-setup-" + std::to_string(::getpid()));
  int frames = 0;
  for (auto _ : state) {
    // Everything up to ResumeTiming is untimed: each pass gets an empty store, a reset process and
    // a new loop, so it does not build on the pass before.
    state.PauseTiming();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Engine::Application::SetContentPath(ContentDir());
    Brightmarch::ResetProcess();
    Brightmarch::RegisterGameComponents();
    Brightmarch::InstallGameServices();
    auto loop = std::make_unique<Engine::EngineLoop>(true);
    Engine::PlayerPrefs::Open(dataDir.string());
    Profile& profile = Profile::Create();
    profile.Save(SaveKey::PLAYER_HERO_1, 7, true);
    profile.Save(SaveKey::PLAYER_HERO_2, 3, true);
    profile.Save(SaveKey::PLAYER_HERO_3, 11, true);
    MapInformation::LoadStages(false);
    ArenaInfoLoader::LoadArenas(false);
    (*MapInformation::campaining.Find(kStage))->LoadMap();
    state.ResumeTiming();

    Engine::SceneManager::LoadScene("InitialScene");
    // The check comes before the frame, so frames holds the number completed: if DismissLoading is
    // pending after 40 frames, the loop breaks with frames at 40. Running out leaves it at 600,
    // which is how the code below tells that the match did not start.
    for (frames = 0; frames < kFrameBudget; ++frames) {
      const SceneInitializer* scene = SceneInitializer::instance();
      if (scene && scene->IsInvoking("DismissLoading")) break;
      loop->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
    }

    state.PauseTiming();
    if (frames == kFrameBudget) state.SkipWithError("the match never started");
    // The loop is destroyed before the process state is reset, the reverse of the setup order.
    loop.reset();
    Brightmarch::ResetProcess();
    state.ResumeTiming();
  }
  // The count restarts in each pass, so this reports the last pass, not a sum.
  state.counters["frames"] = frames;
  // Given an error code, remove_all reports a file system failure there instead of throwing.
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}
BENCHMARK(MatchSetup)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
