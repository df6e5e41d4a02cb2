/*
 * Turns clock readings around each frame into benchmark counters. Begin and End bracket a frame
 * and add one thread CPU and one wall sample, so the two lists stay the same length and End needs
 * a Begin before it. The Report methods summarise the samples without changing them. The other
 * helpers average draw counts, choose a run's length and read peak memory.
 */
#include "FrameTimes.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <string>

namespace Bench {

namespace {

double ClockMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

struct Spread {
  double mean = 0, p50 = 0, p99 = 0, max = 0, total = 0;
};

// Takes the samples by value because it sorts them; the caller's list keeps its frame order. No
// samples give all zeros.
Spread SpreadOf(std::vector<double> ms) {
  Spread spread;
  if (ms.empty()) return spread;
  spread.total = std::accumulate(ms.begin(), ms.end(), 0.0);
  spread.mean = spread.total / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  // The index is rounded down, with no interpolation: for 10 samples p99 is 0.99 * 9 = 8.91, so
  // index 8, the second slowest.
  const auto at = [&](double fraction) { return ms[static_cast<size_t>(fraction * static_cast<double>(ms.size() - 1))]; };
  spread.p50 = at(0.5);
  spread.p99 = at(0.99);
  spread.max = ms.back();
  return spread;
}

}  // namespace

void FrameTimes::Begin() {
  // Read on the first frame only, so process CPU runs from there to the latest End and includes
  // what is spent between frames.
  if (cpuMs_.empty()) processAtBegin_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID);
  cpuAtBegin_ = ClockMs(CLOCK_THREAD_CPUTIME_ID);
  wallAtBegin_ = ClockMs(CLOCK_MONOTONIC);
}

void FrameTimes::End() {
  cpuMs_.push_back(ClockMs(CLOCK_THREAD_CPUTIME_ID) - cpuAtBegin_);
  wallMs_.push_back(ClockMs(CLOCK_MONOTONIC) - wallAtBegin_);
  processCpuMs_ = ClockMs(CLOCK_PROCESS_CPUTIME_ID) - processAtBegin_;
}

void FrameTimes::ReportCpu(benchmark::State& state) const {
  const Spread cpu = SpreadOf(cpuMs_);
  const double frames = static_cast<double>(cpuMs_.size());
  state.counters["frames"] = frames;
  // 1800 frames are 30 game seconds; at 6000 ms of process CPU that gives 5.
  state.counters["x_realtime_cpu"] = processCpuMs_ > 0 ? frames * kGameSecondsPerFrame * 1e3 / processCpuMs_ : 0;
  state.counters["frames_per_cpu_s"] = processCpuMs_ > 0 ? frames * 1e3 / processCpuMs_ : 0;
  state.counters["mean_ms"] = cpu.mean;
  state.counters["p99_ms"] = cpu.p99;
  state.counters["max_ms"] = cpu.max;
}

void FrameTimes::ReportWall(benchmark::State& state) const {
  const Spread wall = SpreadOf(wallMs_);
  const double frames = static_cast<double>(wallMs_.size());
  state.counters["frames"] = frames;
  state.counters["fps"] = wall.total > 0 ? frames * 1e3 / wall.total : 0;
  state.counters["mean_ms"] = wall.mean;
  state.counters["p50_ms"] = wall.p50;
  state.counters["p99_ms"] = wall.p99;
  state.counters["max_ms"] = wall.max;
  state.counters["main_cpu_ms"] = SpreadOf(cpuMs_).mean;
  state.counters["process_cpu_ms"] = frames > 0 ? processCpuMs_ / frames : 0;
}

void DrawCounts::Add(const Engine::RenderStats& stats) {
  ++frames_;
  drawCalls_ += stats.drawCalls;
  triangles_ += stats.triangles;
}

void DrawCounts::Report(benchmark::State& state) const {
  const double frames = static_cast<double>(std::max<uint64_t>(frames_, 1));
  state.counters["draw_calls"] = static_cast<double>(drawCalls_) / frames;
  state.counters["triangles"] = static_cast<double>(triangles_) / frames;
}

int FramesToCount(int usual) {
  const char* frames = std::getenv("BRIGHTMARCH_BENCH_FRAMES");
  // atoi gives 0 for text that does not start with a number, so such text falls back to usual, as
  // zero and negative values do.
  return frames && std::atoi(frames) > 0 ? std::atoi(frames) : usual;
}

double PeakMemoryMib() {
  std::ifstream status("/proc/self/status");
  // VmHWM is in units of 1024 bytes, so 204800 becomes 200 MiB.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Linux 4.0 and later.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace Bench
