/*
 * Times 100 path agents as they plan across a grid with 60 box obstacles, stepping the agents by
 * hand instead of running engine frames. The grid's manager is made first, then the rocks, then
 * the agents. All of them live in the engine's global state, which is therefore reset before the
 * scene is built and again at the end.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathGridComponent.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// 100 agents on a 128 x 128 grid with 60 box obstacles each ask for a path to the far side of
// the map through the agent API; the agent plans on its next frame step, which is called here.
void BM_HundredAgentRequestsOn128Grid(benchmark::State& state) {
  Engine::EngineLoop::ResetAll();
  auto* manager = GameObject::Create("PathManager")->AddComponent<Engine::PathGridComponent>();
  manager->columns = 128;
  manager->rows = 128;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> place(10.0f, 118.0f), extent(2.0f, 8.0f);
  for (int i = 0; i < 60; ++i) {
    GameObject* rock = GameObject::Create("Rock");
    rock->transform()->SetPosition({place(random), 0, place(random)});
    auto* obstacle = rock->AddComponent<Engine::NavObstacle>();
    obstacle->size = {extent(random), extent(random)};
    // The component was added before its size was known. Switching it off and on enables it anew
    // with the final size and position.
    obstacle->SetEnabled(false);
    obstacle->SetEnabled(true);
  }
  std::vector<Engine::PathAgent*> agents;
  // Starts have x from 1 to 8 and goals from 120 to 127, so a route crosses the band from 10 to
  // 118 where the rocks have their centres.
  std::uniform_real_distribution<float> edge(1.0f, 8.0f), across(1.0f, 127.0f);
  std::vector<Vector3> goals;
  for (int i = 0; i < 100; ++i) {
    GameObject* unit = GameObject::Create("Unit");
    unit->transform()->SetPosition({edge(random), 0, across(random)});
    agents.push_back(unit->AddComponent<Engine::PathAgent>());
    goals.push_back({128.0f - edge(random), 0, across(random)});
  }
  size_t points = 0;
  for (auto _ : state) {
    points = 0;
    for (size_t i = 0; i < agents.size(); ++i) {
      agents[i]->MoveToPosition(goals[i]);
      agents[i]->Update();
      // Read right after Update, which does the planning. The sum starts from zero in each pass,
      // so the counter describes one pass of 100 paths.
      points += agents[i]->currentPath().size();
    }
    benchmark::DoNotOptimize(points);
  }
  state.counters["pathPoints"] = static_cast<double>(points);
  Engine::EngineLoop::ResetAll();
}
BENCHMARK(BM_HundredAgentRequestsOn128Grid)->Unit(benchmark::kMillisecond);

}  // namespace
