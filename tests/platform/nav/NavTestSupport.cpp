/*
 * Builds the small world the path tests run in: an engine loop with physics, and helpers that
 * create a path manager, obstacles and an agent. SetUp registers the component types and resets
 * the engine before it creates the loop, and Frames then advances that loop by a fixed step.
 */
#include "NavTestSupport.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/nav/NavComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSubsystem.h"

namespace NavTest {

void NavFixture::SetUp() {
  auto& registry = Engine::ComponentRegistry::instance();
  Engine::RegisterPhysicsComponents(registry);
  Engine::RegisterNavComponents(registry);
  // The methods are registered under their names so that a message sent to the object by name can
  // reach the probe.
  registry.Register<AnswerProbe>("AnswerProbe")
      .Method("OnNavigationRequestSucceeded", &AnswerProbe::OnNavigationRequestSucceeded)
      .Method("OnNavigationRequestFailed", &AnswerProbe::OnNavigationRequestFailed)
      .Method("OnPathRequestSucceeded", &AnswerProbe::OnPathRequestSucceeded);
  Engine::EngineLoop::ResetAll();
  loop_ = std::make_unique<Engine::EngineLoop>(true);
  loop_->AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
}

void NavFixture::TearDown() {
  // The loop is destroyed before the engine's shared state is reset, so it does not outlive the
  // objects it was running.
  loop_.reset();
  Engine::EngineLoop::ResetAll();
}

void NavFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
}

Engine::PathGridComponent* NavFixture::Manager(int size) {
  auto* manager = Engine::GameObject::Create("PathManager")->AddComponent<Engine::PathGridComponent>();
  manager->columns = size;
  manager->rows = size;
  manager->cellSize = 1.0f;
  return manager;
}

Engine::GameObject* NavFixture::Obstacle(const std::string& name, Engine::Vector3 center, Engine::Vector2 size) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(center);
  auto* obstacle = object->AddComponent<Engine::NavObstacle>();
  obstacle->size = size;
  // Fields set after creation: register again with them.
  obstacle->SetEnabled(false);
  obstacle->SetEnabled(true);
  return object;
}

Engine::PathAgent* NavFixture::Agent(Engine::Vector3 position) {
  Engine::GameObject* hero = Engine::GameObject::Create("Hero");
  hero->transform()->SetPosition(position);
  // Each call points answers_ at the newest agent's probe, so a test with several agents must keep
  // the earlier pointers itself. The pointer does not own the probe.
  answers_ = hero->AddComponent<AnswerProbe>();
  return hero->AddComponent<Engine::PathAgent>();
}

}  // namespace NavTest
