/*
 * Times four engine paths: a frame over many live behaviours, a message sent by name, and building
 * a 20-object group from its loaded template or from a live copy. Each benchmark registers the
 * component types and resets the engine before it creates anything, because they share
 * process-wide engine state. Setup stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include "platform/base/Log.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace {

class Mover : public Engine::Behaviour {
 public:
  void Update() override { position += 0.016f; }
  void Hit(int amount) { health -= amount; }
  float position = 0;
  int health = 100;
};

// The field set of the test templates (content/resources/Test).
class Fields : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override {
    r.Field("level", level);
    r.Field("speed", speed);
    r.Field("target", target);
  }
  int level = 0;
  float speed = 0;
  Engine::Ref<Engine::GameObject> target;
};

void Register() {
  // The benchmark library may call a benchmark function several times to settle its iteration
  // count, so the static initialiser keeps registration to one pass per process.
  static const bool once = [] {
    auto& registry = Engine::ComponentRegistry::instance();
    registry.Register<Mover>("Mover").Method("Hit", &Mover::Hit);
    registry.Register<Fields>("Fields");
    Engine::Debug::SetEchoToStderr(false);
    return true;
  }();
  (void)once;
}

void Frame(benchmark::State& state) {
  Register();
  Engine::EngineLoop::ResetAll();
  Engine::EngineLoop loop(true);
  for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("mover")->AddComponent<Mover>();
  // One untimed frame keeps any one-off work of the objects' first frame out of the measured ones.
  loop.RunFrame();
  for (auto _ : state) loop.RunFrame();
  // One item is one Mover in one frame, so the two sizes compare by rate: 50 frames over 1000
  // objects are 50,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  loop.Shutdown();
}
BENCHMARK(Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void SendMessage(benchmark::State& state) {
  Register();
  Engine::EngineLoop::ResetAll();
  Engine::GameObject* unit = Engine::GameObject::Create("unit");
  unit->AddComponent<Mover>();
  unit->AddComponent<Fields>();
  for (auto _ : state) unit->SendMessage("Hit", 1);
  Engine::EngineLoop::ResetAll();
}
BENCHMARK(SendMessage);

// A clean engine and the 20-object template both instantiate benchmarks copy; null (the benchmark
// marked as skipped) when the template does not load.
std::shared_ptr<const Engine::Template> LoadPlatoon(benchmark::State& state) {
  Register();
  Engine::EngineLoop::ResetAll();
  auto platoon = Engine::Resources::LoadTemplate("Test/Platoon20");
  if (!platoon) state.SkipWithError("content/resources/Test/Platoon20.json did not load");
  return platoon;
}

void InstantiateTemplate(benchmark::State& state) {
  const auto platoon = LoadPlatoon(state);
  if (!platoon) return;
  for (auto _ : state) {
    Engine::GameObject* copy = Engine::Object::Instantiate(platoon.get());
    // Destroying the copy is untimed but has to happen each pass: otherwise copies would pile up
    // and later passes would run in an ever larger scene.
    state.PauseTiming();
    Engine::Object::DestroyImmediate(copy);
    state.ResumeTiming();
  }
  Engine::EngineLoop::ResetAll();
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void InstantiateLiveCopy(benchmark::State& state) {
  const auto platoon = LoadPlatoon(state);
  if (!platoon) return;
  // Built once before timing, so each pass copies an object already in the scene.
  Engine::GameObject* original = Engine::Object::Instantiate(platoon.get());
  for (auto _ : state) {
    Engine::GameObject* copy = Engine::Object::Instantiate(original);
    state.PauseTiming();
    Engine::Object::DestroyImmediate(copy);
    state.ResumeTiming();
  }
  Engine::EngineLoop::ResetAll();
}
BENCHMARK(InstantiateLiveCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
