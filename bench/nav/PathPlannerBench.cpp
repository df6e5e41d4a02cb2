/*
 * Times the planning of 100 routes across a field of obstacles, with smoothing and without. The
 * fixed seeds give both cases the same field and the same requests, so the planner's option is
 * what differs between them. The counters are worked out after the timed loop.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "platform/nav/PathPlanner.h"

namespace {

using Engine::GridFootprint;
using Engine::PathGrid;
using Engine::PathPlanner;
using Engine::Vector2;
using Engine::Vector3;

// A 128 x 128 field of 1-unit cells with scattered boxes and round obstacles, about a fifth blocked.
PathGrid ObstacleField() {
  PathGrid grid(128, 128, 1.0f);
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> position(0.0f, 128.0f), extent(1.0f, 9.0f), yaw(0.0f, 90.0f);
  for (int i = 0; i < 140; ++i) {
    const Vector3 center{position(random), 0.0f, position(random)};
    // A third of the 140 obstacles, 47 of them, are circles with a radius from 0.6 to 5.4; the
    // other 93 are turned boxes.
    if (i % 3 == 0)
      grid.AddObstacle(GridFootprint::Circle(center, extent(random) * 0.6f));
    else
      grid.AddObstacle(GridFootprint::Box(center, Vector2(extent(random), extent(random)), yaw(random)));
  }
  return grid;
}

// Argument 1: with string-pulling, 0: the raw cell chain.
void BM_HundredPathRequests(benchmark::State& state) {
  const PathGrid grid = ObstacleField();
  PathPlanner planner(grid, {.smooth = state.range(0) != 0});
  std::mt19937 random(7);
  std::uniform_real_distribution<float> edge(0.5f, 12.0f), along(0.5f, 127.5f);
  std::vector<std::pair<Vector3, Vector3>> requests;
  // Starts have x from 0.5 to 12 and goals from 115.5 to 127.5, so a route spans at least 103
  // units and both ends lie within the grid.
  for (int i = 0; i < 100; ++i)  // from one side of the field to the other, as lanes run
    requests.push_back({{edge(random), 0, along(random)}, {128.0f - edge(random), 0, along(random)}});
  int succeeded = 0;
  for (auto _ : state) {
    // Set back for each pass, so the counter tells how many of the 100 requests succeeded, not a
    // sum over passes.
    succeeded = 0;
    for (const auto& [from, to] : requests) {
      const Engine::PathResult result = planner.Plan(from, to);
      succeeded += result.succeeded() ? 1 : 0;
      benchmark::DoNotOptimize(result.path.length());
    }
  }
  long expanded = 0;
  // Plans the requests once more outside the timed loop, so that adding up the cells costs no
  // measured time.
  for (const auto& [from, to] : requests) expanded += planner.Plan(from, to).expandedCells;
  state.counters["expandedPerRequest"] = expanded / 100.0;
  int blocked = 0;
  for (int cell = 0; cell < grid.cellCount(); ++cell) blocked += grid.IsBlocked(cell) ? 1 : 0;
  state.counters["succeeded"] = succeeded;
  state.counters["blockedPercent"] = 100.0 * blocked / grid.cellCount();
  state.counters["requests/s"] = benchmark::Counter(100.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HundredPathRequests)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
