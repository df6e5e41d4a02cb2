// Whole matches of computer heroes on both sides, as `brightmarch --headless --stage ID --autoplay`
// plays them at time scale 1: the quick match and one campaign stage of each map, from the start-up
// to the end by the rules; the frames counted are the match's, from the map's arrival to its end.
// Also the quick match with every hero casting whatever skill is ready twice a second, and the
// quick match's first 30 seconds in a window (run it under Xvfb where there is no display).
#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "GameRun.h"
#include "StressFight.h"
#include "flow/SceneInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/rendering/RenderSystem.h"
#include "units/SkillController.h"

namespace {

constexpr int kQuickMatchStage = -2;
// The start-up, the loading, a ten-minute match with its overtime, and some to spare.
constexpr int kMaxFrames = 60 * 60 * 20;
constexpr int kWindowFrames = 1800;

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

void RealMatch(benchmark::State& state, int stage, bool everyoneCasts) {
  for (auto _ : state) {
    Bench::GameRun run(false);
    if (!run.started()) {
      state.SkipWithError("the game could not start");
      return;
    }
    run.StartAutoplayMatch(stage);
    Bench::FrameTimes times;
    bool began = false, ended = false;
    for (int frame = 0; frame < kMaxFrames && !ended; ++frame) {
      SceneInitializer* match = Bench::GameRun::RunningMatch();
      ended = began && !match;
      began = began || match;
      if (!match) {
        run.Frame();
        continue;
      }
      if (everyoneCasts && frame % 30 == 0) CastEverything(*match);
      times.Begin();
      run.Frame();
      times.End();
    }
    if (!began) {
      state.SkipWithError("the match never started");
      return;
    }
    times.ReportCpu(state);
    state.counters["ended"] = ended ? 1 : 0;
    state.counters["hero_deaths"] = Bench::StressFight::HeroDeaths();
    state.counters["minion_deaths"] = Bench::StressFight::MinionDeaths();
  }
}

void RealMatchWindow(benchmark::State& state) {
  for (auto _ : state) {
    Bench::ResetPeakMemory();
    Bench::GameRun run(true);
    if (!run.started()) {
      state.SkipWithError("the game could not start (no display for a window?)");
      return;
    }
    run.StartAutoplayMatch(kQuickMatchStage);
    Bench::FrameTimes times;
    Bench::DrawCounts draws;
    double scales = 0;
    const size_t counted = static_cast<size_t>(Bench::FramesToCount(kWindowFrames));
    for (int frame = 0; frame < kMaxFrames && times.frames() < counted; ++frame) {
      const bool inMatch = Bench::GameRun::RunningMatch() != nullptr;
      if (inMatch) times.Begin();
      run.Frame();
      if (!inMatch) continue;
      times.End();
      draws.Add(run.render()->renderer().stats());
      scales += run.renderScale();
    }
    times.ReportWall(state);
    const double frames = static_cast<double>(std::max<size_t>(times.frames(), 1));
    draws.Report(state);
    state.counters["render_scale"] = scales / frames;
    state.counters["peak_mib"] = Bench::PeakMemoryMib();
  }
}

}  // namespace

BENCHMARK_CAPTURE(RealMatch, Map1, kQuickMatchStage, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealMatch, Map2, 7, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealMatch, Map3, 3, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealMatch, Map4, 4, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealMatch, Map2_short, 5, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RealMatch, Map1_everyone_casting, kQuickMatchStage, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RealMatchWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
