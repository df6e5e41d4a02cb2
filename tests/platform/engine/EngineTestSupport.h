/*
 * Gives the engine tests their common tools: a component that writes down its callbacks, a
 * component with many kinds of reflected field, and a fixture that runs a fresh headless loop for
 * each test. Recorders append to the one list behind Calls(), so a test can check order across
 * several objects, and the fixture empties that list before the test body runs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/World.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace EngineTest {

// Every call a Recorder receives, as "name:Event", in one list shared by all recorders.
std::vector<std::string>& Calls();

// Fixed steps are only counted, and Update and LateUpdate are noted only when noteUpdates is set,
// so exact call lists stay short over many frames.
class Recorder : public Engine::Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override {
    ++updates;
    if (noteUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (noteUpdates) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() { Note("Ping"); }
  void Hit(int amount) { Note("Hit " + std::to_string(amount)); }
  // std::to_string writes six decimals, so 1.5 is noted as "Scale 1.500000".
  void Scale(float factor) { Note("Scale " + std::to_string(factor)); }
  void Say(std::string text) { Note("Say " + text); }
  void Aim(Engine::Vector3 at) { Note("Aim " + at.ToString()); }
  void Target(Engine::GameObject* target) { Note(std::string("Target ") + (target ? target->name() : "null")); }

  void Note(const std::string& event) { Calls().push_back(name() + ":" + event); }

  int updates = 0;
  int fixedUpdates = 0;
  bool noteUpdates = false;
};

// A component with one field of each kind a file can set.
enum class Side { Blue, Red };

// A plain value, not a component: it describes its own fields, so a vector of it can be reflected
// inside Fields.
struct Wave {
  int count = 0;
  float delay = 0;
  void Reflect(Engine::Reflector& r) {
    r.Field("count", count);
    r.Field("delay", delay);
  }
};

class Fields : public Engine::Behaviour {
 public:
  // The string is the key of the member beside it; a member not listed here is out of the
  // reflector's reach.
  void Reflect(Engine::Reflector& r) override {
    r.Field("speed", speed);
    r.Field("level", level);
    r.Field("label", label);
    r.Field("flying", flying);
    r.Field("offset", offset);
    r.Field("tint", tint);
    r.Field("side", side);
    r.Field("levels", levels);
    r.Field("waves", waves);
    r.Field("target", target);
    r.Field("partner", partner);
    r.Field("spawn", spawn);
    r.Field("mask", mask);
    r.Field("notes", notes);
  }
  float speed = 1;
  int level = 0;
  std::string label;
  bool flying = false;
  Engine::Vector3 offset;
  Engine::Color tint = Engine::Color::white();
  Side side = Side::Blue;
  std::vector<int> levels;
  std::vector<Wave> waves;
  Engine::Ref<Engine::GameObject> target;
  Engine::Ref<Fields> partner;
  Engine::TemplateRef spawn;
  Engine::LayerMask mask;
  std::shared_ptr<const Engine::TextAsset> notes;
};

// Registers the test component types once.
void RegisterTestComponents();

// A clean engine for each test, and frames on the simulated 1/60 s clock.
class EngineFixture : public ::testing::Test {
 protected:
  // A derived fixture that overrides this must call it first, because loop_ is null until it has
  // run.
  void SetUp() override;
  void TearDown() override;
  void Frames(int count);

  // Made in SetUp and dropped in TearDown before the global reset.
  std::unique_ptr<Engine::EngineLoop> loop_;
};

}  // namespace EngineTest

// Stands outside EngineTest because a template of namespace Engine cannot be specialized inside an
// unrelated namespace. It must also be seen before the first use of the names of Side, and a value
// added to Side needs its pair here.
template <>
struct Engine::EnumNames<EngineTest::Side> {
  static constexpr std::pair<std::string_view, EngineTest::Side> values[] = {
      {"Blue", EngineTest::Side::Blue}, {"Red", EngineTest::Side::Red}};
};
