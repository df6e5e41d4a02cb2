/*
 * Gives physics tests a fresh engine loop and a log of contact calls. Probes append to the one
 * list behind Contacts while Step runs frames, and tests read it back through ContactsOf.
 */
#include "PhysicsTestSupport.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsSubsystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace PhysicsTest {

// The list lives as long as the process and is shared by the tests, so SetUp has to empty it.
std::vector<std::string>& Contacts() {
  static std::vector<std::string> contacts;
  return contacts;
}

std::vector<std::string> ContactsOf(const std::string& receiver) {
  std::vector<std::string> found;
  for (const std::string& call : Contacts()) {
    // The colon keeps "Ball" from matching "Ball2"; "Ball:TriggerEnter:Wall" comes back as
    // "TriggerEnter:Wall".
    if (call.rfind(receiver + ":", 0) == 0) found.push_back(call.substr(receiver.size() + 1));
  }
  return found;
}

void PhysicsFixture::SetUp() {
  auto& registry = Engine::ComponentRegistry::instance();
  Engine::RegisterPhysicsComponents(registry);
  registry.Register<ContactProbe>("ContactProbe");
  Engine::EngineLoop::ResetAll();
  // Cleared after ResetAll, so calls recorded during the reset are dropped too.
  Contacts().clear();
  loop_ = std::make_unique<Engine::EngineLoop>(true);
  loop_->AddSubsystem(std::make_unique<Engine::PhysicsSubsystem>());
  loop_->Startup();
}

void PhysicsFixture::TearDown() {
  // The loop goes before the engine state is reset, the reverse of SetUp.
  loop_.reset();
  Engine::EngineLoop::ResetAll();
}

void PhysicsFixture::Step(int count) {
  for (int i = 0; i < count; ++i) loop_->RunFrame(0.02);
}

Engine::GameObject* PhysicsFixture::Probed(const std::string& name, Engine::Vector3 position,
                                           const std::string& layer) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(position);
  object->SetLayer(Engine::LayerMask::NameToLayer(layer));
  object->AddComponent<ContactProbe>();
  return object;
}

}  // namespace PhysicsTest
