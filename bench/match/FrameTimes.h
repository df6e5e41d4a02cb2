#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace Bench {

// The cost of each frame of a run: the main thread's CPU time (which a shared machine disturbs less
// than the wall clock), the wall time, and the whole process's CPU (a window's rasteriser threads
// with it).
class FrameTimes {
 public:
  static constexpr double kGameSecondsPerFrame = 1.0 / 60.0;

  void Begin();
  void End();
  size_t frames() const { return cpuMs_.size(); }

  // Headless: game seconds per process CPU second (how many times faster than real time the game
  // could run), frames per CPU second, and the mean, 99th percentile and worst frame of CPU, in ms.
  void ReportCpu(benchmark::State& state) const;
  // In a window: frames a second and the wall time of a frame (mean, p50, p99, worst), the main
  // thread's CPU and the process's CPU per frame.
  void ReportWall(benchmark::State& state) const;

 private:
  std::vector<double> cpuMs_, wallMs_;
  double cpuAtBegin_ = 0, wallAtBegin_ = 0;
  double processCpuMs_ = 0, processAtBegin_ = 0;
};

// Draw calls and triangles a frame, over the frames counted.
class DrawCounts {
 public:
  void Add(const Engine::RenderStats& stats);
  void Report(benchmark::State& state) const;

 private:
  uint64_t frames_ = 0, drawCalls_ = 0, triangles_ = 0;
};

// How many frames a case counts: `usual`, or BRIGHTMARCH_BENCH_FRAMES where that is set (fewer
// frames for an instruction count under callgrind, say, with --toggle-collect='*PlayFrames*').
int FramesToCount(int usual);

// The peak resident size of the process so far, in MiB; ResetPeakMemory starts it afresh.
double PeakMemoryMib();
void ResetPeakMemory();

}  // namespace Bench
