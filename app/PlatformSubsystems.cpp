#include "PlatformSubsystems.h"

#include <memory>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Application.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"

namespace Brightmarch {

namespace {

class InputSubsystem final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override { Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime()); }
  void OnShutdown() override { Engine::Input::Reset(); }
};

// Finished HTTP requests are handed to the game here, on the main thread, once a frame.
class HttpSubsystem final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Http"; }
  void OnFrameBegin() override { Engine::Http::Poll(); }
  void OnShutdown() override { Engine::Http::Shutdown(); }
};

class AudioSubsystem final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Audio"; }
  void OnStartup() override { Engine::AudioSystem::Init(!Engine::Application::isHeadless()); }
  void OnFrameEnd() override { Engine::AudioSystem::Update(Engine::Time::unscaledDeltaTime()); }
  void OnShutdown() override { Engine::AudioSystem::Shutdown(); }
};

}  // namespace

bool WindowSystemAvailable() { return false; }

bool AddPlatformSubsystems(Engine::EngineLoop& loop, const Engine::AppOptions& options) {
  loop.AddSubsystem(std::make_unique<InputSubsystem>());
  loop.AddSubsystem(std::make_unique<HttpSubsystem>());
  loop.AddSubsystem(std::make_unique<AudioSubsystem>());
  return true;
}

}  // namespace Brightmarch
