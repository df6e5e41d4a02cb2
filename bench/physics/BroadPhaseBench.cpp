#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/physics/ShapeQueries.h"
#include "platform/physics/SpatialHash.h"

namespace {

using Engine::SphereShape;
using Engine::Vector3;

struct Unit {
  SphereShape range;
  Vector3 velocity;
};

// 200 units wandering an 80 x 80 field, each with a range sphere of 2 to 6: one physics step moves
// them all, updates the broad phase and collects every overlapping pair through the exact test.
// Argument: the broad phase's cell size.
void BM_TwoHundredUnitsStep(benchmark::State& state) {
  std::mt19937 random(99);
  std::uniform_real_distribution<float> position(0.0f, 80.0f), radius(2.0f, 6.0f), speed(-3.0f, 3.0f);
  std::vector<Unit> units(200);
  Engine::SpatialHash hash(static_cast<float>(state.range(0)));
  for (size_t i = 0; i < units.size(); ++i) {
    units[i] = {{{position(random), 0.5f, position(random)}, radius(random)},
                {speed(random), 0, speed(random)}};
    hash.Insert(static_cast<int>(i), Engine::BoundsOf(units[i].range));
  }
  constexpr float kStep = 0.02f;
  std::vector<Engine::BroadPhasePair> candidates, contacts;
  for (auto _ : state) {
    for (size_t i = 0; i < units.size(); ++i) {
      Unit& unit = units[i];
      unit.range.center += unit.velocity * kStep;
      if (unit.range.center.x < 0 || unit.range.center.x > 80) unit.velocity.x = -unit.velocity.x;
      if (unit.range.center.z < 0 || unit.range.center.z > 80) unit.velocity.z = -unit.velocity.z;
      hash.Update(static_cast<int>(i), Engine::BoundsOf(unit.range));
    }
    hash.CandidatePairs(candidates);
    contacts.clear();
    for (const auto& pair : candidates)
      if (Engine::ShapeQueries::Overlaps(units[pair.first].range, units[pair.second].range))
        contacts.push_back(pair);
    benchmark::DoNotOptimize(contacts.data());
  }
  state.counters["candidates"] = static_cast<double>(candidates.size());
  state.counters["contacts"] = static_cast<double>(contacts.size());
}
BENCHMARK(BM_TwoHundredUnitsStep)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
