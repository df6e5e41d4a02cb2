/*
 * Builds a fresh engine loop on a null renderer around each test and makes the cameras and boxes
 * the tests draw. State that lives outside the loop is reset as well, so that materials and
 * settings of one test do not reach the next.
 */
#include "RenderingTestSupport.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/RenderingComponents.h"

namespace RenderingTest {

void RenderingFixture::SetUp() {
  Engine::RegisterRenderingComponents(Engine::ComponentRegistry::instance());
  Engine::EngineLoop::ResetAll();
  loop_ = std::make_unique<Engine::EngineLoop>(true);
  auto render = std::make_unique<Engine::RenderSystem>(std::make_unique<Engine::NullRenderer>());
  // Taken before the move: from then on the loop owns the system, and this plain pointer is valid
  // only as long as loop_ lives.
  render_ = render.get();
  loop_->AddSubsystem(std::move(render));
  loop_->Startup();
  Engine::Camera::SetScreenSize({1280, 720});
}

void RenderingFixture::TearDown() {
  // The loop goes first, so its subsystems are gone before the state they use is cleared.
  loop_.reset();
  Engine::EngineLoop::ResetAll();
  Engine::MaterialLibrary::Clear();
  Engine::RenderSettings::Reset();
}

void RenderingFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) loop_->RunFrame();
}

Engine::Camera* RenderingFixture::MakeCamera(const std::string& name, Engine::Vector3 position,
                                             const std::string& tag) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->SetTag(tag);
  object->transform()->SetPosition(position);
  return object->AddComponent<Engine::Camera>();
}

Engine::MeshRenderer* RenderingFixture::MakeBox(const std::string& name, Engine::Vector3 position,
                                                const std::string& layer) {
  Engine::GameObject* object = Engine::GameObject::Create(name);
  object->SetLayer(Engine::LayerMask::NameToLayer(layer));
  object->transform()->SetPosition(position);
  object->AddComponent<Engine::MeshFilter>();
  return object->AddComponent<Engine::MeshRenderer>();
}

}  // namespace RenderingTest
