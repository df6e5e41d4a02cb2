// The quick match with a crowd added as soon as it starts (StressFight): ten heroes and 30 minions
// a side, and a variant with 96 a side, fighting on both lanes from the first seconds, with deaths,
// respawns and new waves; headless, and in a window (run it under Xvfb where there is no display).
// The frames counted are the minute after the crowd joined (20 seconds in a window).
#include <benchmark/benchmark.h>


#include "FrameTimes.h"
#include "GameRun.h"
#include "StressFight.h"
#include "flow/SceneInitializer.h"
#include "platform/rendering/RenderSystem.h"

namespace {

constexpr int kMaxStartFrames = 60 * 60;
constexpr int kFightFrames = 3600;
constexpr int kWindowFightFrames = 1200;  // the software rasteriser's frames are long

// The frames of the fight; the mean number of minions in play, and of the render scale.
[[gnu::noinline]] double PlayFrames(Bench::GameRun& run, const Bench::StressFight& fight, int frames,
                                    Bench::FrameTimes& times, Bench::DrawCounts& draws, double& meanScale) {
  double inPlay = 0, scales = 0;
  for (int frame = 0; frame < frames && Bench::GameRun::RunningMatch(); ++frame) {
    times.Begin();
    run.Frame();
    times.End();
    inPlay += fight.MinionsInPlay();
    scales += run.renderScale();
    if (run.windowed()) draws.Add(run.render()->renderer().stats());
  }
  meanScale = scales / static_cast<double>(std::max<size_t>(times.frames(), 1));
  return inPlay / static_cast<double>(std::max<size_t>(times.frames(), 1));
}

void Stress(benchmark::State& state, int minionsPerSide, bool windowed) {
  for (auto _ : state) {
    Bench::ResetPeakMemory();
    Bench::GameRun run(windowed);
    if (!run.started()) {
      state.SkipWithError("the game could not start (no display for a window?)");
      return;
    }
    run.StartAutoplayMatch(-2);
    for (int frame = 0; frame < kMaxStartFrames && !Bench::GameRun::RunningMatch(); ++frame) run.Frame();
    Bench::StressFight fight(minionsPerSide);
    SceneInitializer* match = Bench::GameRun::RunningMatch();
    if (!match || !fight.Join(*match)) {
      state.SkipWithError("the match never started, or has no minion waves");
      return;
    }
    Bench::FrameTimes times;
    Bench::DrawCounts draws;
    double scale = 1;
    const int frames = Bench::FramesToCount(windowed ? kWindowFightFrames : kFightFrames);
    const double inPlay = PlayFrames(run, fight, frames, times, draws, scale);
    if (windowed) {
      run.SaveScreenshot();
      times.ReportWall(state);
      draws.Report(state);
      state.counters["peak_mib"] = Bench::PeakMemoryMib();
      state.counters["render_scale"] = scale;
    } else {
      times.ReportCpu(state);
    }
    state.counters["minions_in_play"] = inPlay;
    state.counters["hero_deaths"] = Bench::StressFight::HeroDeaths();
    state.counters["minion_deaths"] = Bench::StressFight::MinionDeaths();
  }
}

}  // namespace

BENCHMARK_CAPTURE(Stress, Fight30ASide, 30, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stress, Fight96ASide, 96, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stress, Fight30ASideWindow, 30, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stress, Fight96ASideWindow, 96, true)->Iterations(1)->Unit(benchmark::kMillisecond);
