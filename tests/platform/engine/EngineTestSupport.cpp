/*
 * Sets up and clears what the engine tests share: the call list, the registered test components
 * and a headless loop, with the engine's global state reset before and after each test.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Resources.h"

namespace EngineTest {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

void RegisterTestComponents() {
  auto& registry = Engine::ComponentRegistry::instance();
  // Invoke looks methods up by these strings, so a method left out cannot be invoked by name.
  registry.Register<Recorder>("Recorder")
      .Method("Ping", &Recorder::Ping)
      .Method("Hit", &Recorder::Hit)
      .Method("Scale", &Recorder::Scale)
      .Method("Say", &Recorder::Say)
      .Method("Aim", &Recorder::Aim)
      .Method("Target", &Recorder::Target);
  registry.Register<Fields>("Fields");
}

void EngineFixture::SetUp() {
  RegisterTestComponents();
  Engine::EngineLoop::ResetAll();
  // Comes after the reset, so that a call noted during it is dropped too.
  Calls().clear();
  loop_ = std::make_unique<Engine::EngineLoop>(true);
}

void EngineFixture::TearDown() {
  loop_.reset();
  Engine::EngineLoop::ResetAll();
  Engine::Resources::UnloadUnusedAssets();
}

void EngineFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) loop_->RunFrame(Engine::EngineLoop::kHeadlessFrameSeconds);
}

}  // namespace EngineTest
