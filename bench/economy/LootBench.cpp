// Draws of the shipped loot data on a fixed seed: a basic chest's loot table and the golden
// chest's drop table, 10,000 openings per run.
#include <benchmark/benchmark.h>

#include "economy/LootChestData.h"
#include "economy/LootData.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

constexpr int kRolls = 10000;

Loot::LootChestData& Chests() {
  static Loot::LootChestData* chests = [] {
    Engine::Debug::SetEchoToStderr(false);
    Engine::Application::SetContentPath(Engine::Application::DefaultContentPath());
    return Loot::Find<Loot::LootChestData>();
  }();
  return *chests;
}

void Rolls(benchmark::State& state, uint8_t chest, Loot::LootTag tag) {
  Loot::LootChestData& chests = Chests();
  size_t drops = 0;
  for (auto _ : state) {
    Engine::Random::InitState(34);
    for (int i = 0; i < kRolls; ++i) drops += chests.OpenChest(chest, tag).size();
    benchmark::DoNotOptimize(drops);
  }
  state.counters["drops/roll"] = static_cast<double>(drops) / static_cast<double>(state.iterations() * kRolls);
}

void BasicChestRolls(benchmark::State& state) { Rolls(state, 1, Loot::LootTag::Arena_03); }
void GoldenChestRolls(benchmark::State& state) { Rolls(state, 7, Loot::LootTag::Free); }

BENCHMARK(BasicChestRolls)->Unit(benchmark::kMillisecond);
BENCHMARK(GoldenChestRolls)->Unit(benchmark::kMillisecond);

}  // namespace
