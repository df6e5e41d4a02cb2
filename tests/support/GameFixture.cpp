/*
 * Starts and ends the game inside a test, steps it frame by frame and spawns units from templates.
 * SetUp and TearDown only call StartFresh and EndRun, so a test can restart the game with the same
 * pair. Each start takes the set seed or draws one and records it, and the destructor prints the
 * record if the test failed.
 */
#include "support/GameFixture.h"

#include <cstdlib>
#include <iostream>
#include <random>

#include "GameRegistration.h"
#include "GameResets.h"
#include "platform/base/Application.h"
#include "platform/base/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "units/AttributesController.h"

std::string ShippedContentDir() {
  return Engine::Application::DefaultContentPath();
}

void GameFixture::SetUp() { StartFresh(); }

void GameFixture::TearDown() { EndRun(); }

// Here rather than in TearDown, which a folder's fixture may replace.
GameFixture::~GameFixture() {
  if (!HasFailure()) return;
  std::cout << "Random seeds of this test's starts:";
  for (const uint64_t seed : seedsUsed_) std::cout << ' ' << seed;
  std::cout << '\n';
}

void GameFixture::StartFresh() {
  // Set first: some state is read back from the content as it is put back.
  Engine::Application::SetContentPath(ShippedContentDir());
  Brightmarch::ResetProcess();
  Brightmarch::RegisterGameComponents();
  Brightmarch::InstallGameServices();
  const uint64_t seed = seed_ ? *seed_ : std::random_device{}();
  Engine::Random::InitState(seed);
  seedsUsed_.push_back(seed);
  loop_ = std::make_unique<Engine::EngineLoop>(true);
  AddSubsystems(*loop_);
}

void GameFixture::EndRun() {
  // The loop goes first, while the process state it ran on still stands.
  loop_.reset();
  Engine::Application::SetContentPath(ShippedContentDir());
  Brightmarch::ResetProcess();
}

void GameFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    BeforeFrame();
    loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
  }
}

AttributesController* GameFixture::SpawnUnit(const std::string& path, const std::string& side, Engine::Vector3 at) {
  auto unitTemplate = Engine::Resources::LoadTemplate(path);
  // EXPECT, because ASSERT cannot leave a function that returns a value; the null return below
  // stops the spawn.
  EXPECT_TRUE(unitTemplate) << "no template " << path;
  if (!unitTemplate) return nullptr;
  Engine::GameObject* object = Engine::Object::Instantiate(unitTemplate.get(), at, Engine::Quaternion::identity());
  auto* unit = object->GetComponent<AttributesController>();
  EXPECT_TRUE(unit) << path << " is not a unit";
  // An empty side keeps the layers the template came with.
  if (unit && !side.empty()) unit->SetLayers(side);
  return unit;
}
