/*
 * Times whole engine frames that end in a null renderer, once with models whose visibility is
 * followed and once with particle systems. UndrawnScene owns the engine loop and brackets the
 * global state the benchmarks share. A benchmark makes the scene first, then its camera and
 * objects, and drives everything through RunFrame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/RenderSystem.h"
#include "platform/rendering/RenderingComponents.h"

// Frames nobody draws (headless): the visibility of 200 models' parts that the game asks about,
// kept up every frame, and 60 particle systems nobody looks at. The models stand still, or the
// camera follows along, or the parts move every frame, as a walking model's do.

namespace {

using namespace Engine;

// Passed as the benchmark's integer argument and cast back there.
enum class Motion { StandingStill, CameraFollowing, PartsMoving };

// Meant to live one at a time: construction and destruction both reset the engine's global state,
// so a second scene would wipe the objects of the first.
class UndrawnScene {
 public:
  // The order matters: old objects are cleared before the new loop exists, and the render system
  // is added before Startup. The screen size is given by hand because there is no window to take
  // it from.
  UndrawnScene() {
    RegisterRenderingComponents(ComponentRegistry::instance());
    EngineLoop::ResetAll();
    loop_ = std::make_unique<EngineLoop>(true);
    loop_->AddSubsystem(std::make_unique<RenderSystem>(std::make_unique<NullRenderer>()));
    loop_->Startup();
    Camera::SetScreenSize({1280, 720});
  }
  ~UndrawnScene() {
    // The loop goes first, so its subsystems are gone before the objects, materials and settings
    // they work with are cleared.
    loop_.reset();
    EngineLoop::ResetAll();
    MaterialLibrary::Clear();
    RenderSettings::Reset();
  }

  Camera* AddCamera() {
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition({0, 30, -40});
    object->transform()->SetEulerAngles({35, 0, 0});
    return object->AddComponent<Camera>();
  }

  // A model of a root, a joint and a part with a mesh, some in view and some out of it.
  MeshRenderer* AddModel(int index) {
    GameObject* root = GameObject::Create("Model");
    // Twenty models to a row, 12 apart from x = -120 to 108, with rows 8 apart. Index 45 is column
    // 5 of row 2 and stands at x = -60, z = 16.
    root->transform()->SetPosition({static_cast<float>(index % 20) * 12 - 120, 0, static_cast<float>(index / 20) * 8});
    GameObject* joint = GameObject::Create("Joint");
    joint->transform()->SetParent(root->transform(), false);
    joint->transform()->SetLocalPosition({0, 1, 0});
    GameObject* part = GameObject::Create("Part");
    // Hung two levels below the root, so the part's place in the world has to be worked out
    // through the chain of parents.
    part->transform()->SetParent(joint->transform(), false);
    part->transform()->SetLocalPosition({0.3f, 0.5f, 0});
    part->AddComponent<MeshFilter>();
    return part->AddComponent<MeshRenderer>();
  }

  void RunFrame() { loop_->RunFrame(1.0 / 60); }

 private:
  std::unique_ptr<EngineLoop> loop_;
};

void BM_UndrawnWatchedParts(benchmark::State& state) {
  const auto motion = static_cast<Motion>(state.range(0));
  UndrawnScene scene;
  Camera* camera = scene.AddCamera();
  std::vector<Transform*> parts;
  std::vector<MeshRenderer*> renderers;
  for (int i = 0; i < 200; ++i) renderers.push_back(scene.AddModel(i));
  // One frame runs before the question below, so that the models have been through the loop once.
  scene.RunFrame();
  int seen = 0;
  for (MeshRenderer* renderer : renderers) {
    seen += renderer->isVisible() ? 1 : 0;  // asked about: followed from here on
    parts.push_back(renderer->transform());
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The camera slides from 0 to 0.99 along x and jumps back every 100 frames, so it differs from
    // frame to frame without wandering off. The parts below swing the same way, by at most 0.099.
    if (motion == Motion::CameraFollowing)
      camera->transform()->SetPosition({0.01f * static_cast<float>(frame % 100), 30, -40});
    if (motion == Motion::PartsMoving) {
      const float swing = 0.001f * static_cast<float>(frame % 100);
      for (Transform* part : parts) part->SetLocalPosition({0.3f + swing, 0.5f, 0});
    }
    scene.RunFrame();
  }
  // Counted before the timed loop, so the motion has no influence on it.
  state.counters["seen"] = seen;
}
BENCHMARK(BM_UndrawnWatchedParts)
    ->ArgName("motion")
    ->Arg(static_cast<int>(Motion::StandingStill))
    ->Arg(static_cast<int>(Motion::CameraFollowing))
    ->Arg(static_cast<int>(Motion::PartsMoving))
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_UndrawnParticles(benchmark::State& state) {
  UndrawnScene scene;
  scene.AddCamera();
  for (int i = 0; i < 60; ++i) {
    GameObject* object = GameObject::Create("Sparks");
    auto* system = object->AddComponent<ParticleSystem>();
    // At 30 particles a second living about 1.5 seconds, a system settles near 45, and the sixty
    // near 2700. The 3000 frames cover 50 seconds, long enough to get there.
    system->emissionRate = 30;
    system->startLifetime = 1.5f;
    system->lifetimeVariation = 0.3f;
    system->Play();
  }
  for (auto _ : state) scene.RunFrame();
  int living = 0;
  // The list holds render components of other kinds too, hence the cast; counting after the loop
  // keeps it out of the measured time.
  for (const RenderComponent* renderer : RenderComponent::all())
    if (const auto* system = dynamic_cast<const ParticleSystem*>(renderer)) living += system->particleCount();
  state.counters["particles"] = living;
}
BENCHMARK(BM_UndrawnParticles)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
