/*
 * Times two pieces of physics work among 200 units: a whole fixed step with trigger contacts, and
 * a single sphere query filtered by layer. Both scenes hang their range spheres on the units
 * through Child. Engine objects and the physics world are global, so both benchmarks reset the
 * engine before building and after counting, and the first also resets the world's settings
 * because it loads a layer matrix.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Engine::GameObject;
using Engine::LayerMask;
using Engine::Vector3;

// Stands for the game's range volumes: it only counts what it hears.
class RangeCounter : public Engine::Behaviour {
 public:
  // A handler does one increment, so the time measured is that of finding contacts and calling
  // handlers, not of game logic.
  void OnTriggerEnter(Engine::Collider*) override { ++heard; }
  void OnTriggerStay(Engine::Collider*) override { ++heard; }
  void OnTriggerExit(Engine::Collider*) override { ++heard; }
  long heard = 0;
};

// The sphere sits on a child object because a layer belongs to an object: the range can have a
// trigger layer while the unit's capsule keeps the layer of its side.
GameObject* Child(GameObject* parent, const char* name, int layer, float radius) {
  GameObject* child = GameObject::Create(name, parent->transform());
  child->SetLayer(layer);
  auto* sphere = child->AddComponent<Engine::SphereCollider>();
  sphere->radius = radius;
  sphere->isTrigger = true;
  child->AddComponent<RangeCounter>();
  return child;
}

// The velocity is in units per second and is kept here because the kinematic bodies are moved by
// position. The pointer does not own the unit and is good until the engine is reset.
struct Walker {
  GameObject* unit;
  Vector3 velocity;
};

// 200 units of both sides on a 100 x 30 field, each a kinematic body with a capsule and two range
// spheres (attack 3, view 8) on its side's trigger layer, all moving: one fixed step of the
// physics world (contacts with their handler calls, then the body moves).
void BM_TwoHundredUnitsWithRangesFixedStep(benchmark::State& state) {
  Engine::EngineLoop::ResetAll();
  auto& world = Engine::PhysicsWorld::instance();
  world.ResetSettings();
  // Loaded after ResetSettings, which would otherwise undo it. The matrix decides which layers can
  // touch, and so how many contacts the step has to handle.
  world.layerMatrix() = Engine::LayerCollisionMatrix::Load(
      Engine::LayerCollisionMatrix::DefaultPath(), [](std::string_view name) { return LayerMask::NameToLayer(name); });
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(0.0f, 100.0f), z(0.0f, 30.0f), speed(-2.0f, 2.0f);
  std::vector<Walker> walkers;
  for (int i = 0; i < 200; ++i) {
    const bool blue = i % 2 == 0;
    GameObject* unit = GameObject::Create(blue ? "MinionBlue" : "MinionRed");
    unit->SetLayer(LayerMask::NameToLayer(blue ? "BlueSide" : "RedSide"));
    unit->transform()->SetPosition({x(random), 0.02f, z(random)});
    auto* body = unit->AddComponent<Engine::Rigidbody>();
    body->isKinematic = true;
    auto* capsule = unit->AddComponent<Engine::CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    const int trigger = LayerMask::NameToLayer(blue ? "TriggerBlue" : "TriggerRed");
    Child(unit, "AttackRange", trigger, 3.0f);
    Child(unit, "ViewRange", trigger, 8.0f);
    walkers.push_back({unit, {speed(random), 0, speed(random)}});
  }
  const float step = 0.02f;
  for (auto _ : state) {
    for (Walker& walker : walkers) {
      Engine::Transform* t = walker.unit->transform();
      Vector3 p = t->position() + walker.velocity * step;
      // Turns the velocity for the next step but still sends the position just past the edge. At
      // speed 2 a step is 0.04: from 99.99 a unit goes to 100.03, turns, and is back at 99.99 one
      // step later.
      if (p.x < 0 || p.x > 100) walker.velocity.x = -walker.velocity.x;
      if (p.z < 0 || p.z > 30) walker.velocity.z = -walker.velocity.z;
      walker.unit->GetComponent<Engine::Rigidbody>()->MovePosition(p);
    }
    // Contacts come first, so they are found at the positions left by the previous step; the moves
    // asked for above take effect in MoveBodies.
    world.FindContacts();
    world.MoveBodies(step);
  }
  state.counters["contacts"] = static_cast<double>(world.contactCount());
  Engine::EngineLoop::ResetAll();
  // Keeps the loaded layer matrix from carrying over into the next benchmark of the same process.
  world.ResetSettings();
}
BENCHMARK(BM_TwoHundredUnitsWithRangesFixedStep)->Unit(benchmark::kMicrosecond);

// The per-step nearest-enemy search of the player's attack volume, through the query API.
void BM_OverlapSphereAmongSixHundredColliders(benchmark::State& state) {
  Engine::EngineLoop::ResetAll();
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(0.0f, 100.0f), z(0.0f, 30.0f);
  for (int i = 0; i < 200; ++i) {
    GameObject* unit = GameObject::Create("Unit");
    unit->SetLayer(LayerMask::NameToLayer(i % 2 ? "RedSide" : "BlueSide"));
    unit->transform()->SetPosition({x(random), 0, z(random)});
    unit->AddComponent<Engine::CapsuleCollider>();
    // Both sides' spheres share one trigger layer that the query's mask leaves out. They make up
    // 400 of the 600 colliders and are there to be filtered out.
    Child(unit, "AttackRange", LayerMask::NameToLayer("TriggerBlue"), 3.0f);
    Child(unit, "ViewRange", LayerMask::NameToLayer("TriggerBlue"), 8.0f);
  }
  // No unit here is on the second layer, so the 100 capsules of the odd units are what can match.
  // The query circle covers about a tenth of the 100 x 30 field, which makes some ten hits likely.
  const int32_t enemies = LayerMask::GetMask({"RedSide", "RedStructures"});
  size_t found = 0;
  for (auto _ : state) {
    found = Engine::Physics::OverlapSphere({50, 0, 15}, 10.0f, enemies).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
  Engine::EngineLoop::ResetAll();
}
BENCHMARK(BM_OverlapSphereAmongSixHundredColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
