#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Vector.h"
#include "platform/engine/EngineLoop.h"

class AttributesController;

// The game as a fresh process would have it: every process-wide state back at its start, the full
// registration, the services installed and a headless loop on the simulated 1/60 s clock over the
// shipped content. Folder fixtures extend it with what their tests add (subsystems, a data folder).
class GameFixture : public ::testing::Test {
 protected:
  ~GameFixture() override;
  void SetUp() override;
  void TearDown() override;

  // The two halves of a process: StartFresh resets, registers, installs and makes the loop (with
  // AddSubsystems'); EndRun ends the loop and resets again. A fixture that restarts the game in
  // one test calls both.
  void StartFresh();
  void EndRun();
  // The subsystems a folder's loop runs besides the engine's own; none by default.
  virtual void AddSubsystems(Engine::EngineLoop& loop) {}
  // What a folder does before each frame, outside it (polling outside requests); nothing by default.
  virtual void BeforeFrame() {}

  void Frames(int count);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Frames until the condition holds or the frame budget is spent; true when it held.
  template <typename Condition>
  bool FramesUntil(Condition condition, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      Frames(1);
    }
    return condition();
  }

  // A unit made from the template at `path` ("Heroes/01Orc"), at `at`, on `side`'s layers when one
  // is given; not awakened. Null, with a failure, when there is no such template.
  AttributesController* SpawnUnit(const std::string& path, const std::string& side, Engine::Vector3 at);

  std::unique_ptr<Engine::EngineLoop> loop_;
  // The seed each start gives the random generator, where the game's --seed does. Unset, a start
  // seeds it from entropy, as a fresh process does, so a test never inherits the one before's
  // draws; a failed test prints the seeds it ran on, to replay one by setting it here.
  std::optional<uint64_t> seed_;

 private:
  std::vector<uint64_t> seedsUsed_;
};

// The seed a test that plays a match starts on: counters of the whole match (kills, deaths, gold,
// when a tower falls) then come out the same at every run, on a loaded machine too.
inline constexpr uint64_t kMatchSeed = 7;

// A fixture's tests on a generator seeded from entropy: a test of a random draw, whose rule holds
// whatever the draw, tries another at each run.
template <typename Fixture>
class Unseeded : public Fixture {
 protected:
  Unseeded() { this->seed_.reset(); }
};

// The shipped content folder the tests run on.
std::string ShippedContentDir();
