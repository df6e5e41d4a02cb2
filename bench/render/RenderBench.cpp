#include <benchmark/benchmark.h>

#include <memory>

#include "platform/render/GlRenderer.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Window.h"
#include "support/TestPlayfield.h"

// Frame time of a full match scene (10 heroes, 60 minions, 8 structures, their effects and the
// HUD) at 1280 x 720. The GL cases need a display: run under xvfb-run for the software rasteriser.

namespace {

using namespace Engine;

struct GlContext {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
};

GlContext& Context(int msaa) {
  static GlContext contexts[2];
  GlContext& context = contexts[msaa > 0 ? 1 : 0];
  if (context.window == nullptr) {
    WindowSettings settings;
    settings.vsync = false;
    context.window = Window::Create(settings);
    if (context.window != nullptr) context.renderer = GlRenderer::Create(*context.window, {msaa});
  }
  return context;
}

void RenderPlayfield(benchmark::State& state, TestPlayfield::View view, int msaa) {
  GlContext& context = Context(msaa);
  if (context.renderer == nullptr) {
    state.SkipWithError("no window or GL 3.3 context (run under xvfb-run)");
    return;
  }
  TestPlayfield playfield;
  playfield.SetView(view);
  RenderFrame frame;
  float time = 0;
  // The first frames upload textures and meshes and let the driver compile its shaders.
  for (int warmUp = 0; warmUp < 3; ++warmUp) {
    playfield.Build(frame, time, context.renderer->screenSize());
    context.renderer->Render(frame);
    context.renderer->Present();
  }
  for (auto _ : state) {
    playfield.Build(frame, time, context.renderer->screenSize());
    context.renderer->Render(frame);
    context.renderer->Present();
    time += 1.0f / 60;
  }
  const RenderStats& stats = context.renderer->stats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PlayfieldOverview(benchmark::State& state) {
  RenderPlayfield(state, TestPlayfield::View::Overview, 0);
}
void BM_PlayfieldMatchCamera(benchmark::State& state) {
  RenderPlayfield(state, TestPlayfield::View::MatchCamera, 0);
}
void BM_PlayfieldOverviewMsaa4(benchmark::State& state) {
  RenderPlayfield(state, TestPlayfield::View::Overview, 4);
}

// The CPU side alone: building the frame and sorting it for the world camera.
void BM_BuildAndQueue(benchmark::State& state) {
  TestPlayfield playfield;
  RenderFrame frame;
  RenderQueue queue;
  float time = 0;
  for (auto _ : state) {
    playfield.Build(frame, time, {1280, 720});
    queue.Build(frame, frame.cameras[0]);
    benchmark::DoNotOptimize(queue.opaqueBatches.data());
    time += 1.0f / 60;
  }
}

}  // namespace

BENCHMARK(BM_PlayfieldOverview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlayfieldMatchCamera)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlayfieldOverviewMsaa4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAndQueue)->Unit(benchmark::kMicrosecond);
