#include "PlatformSubsystems.h"

#include <memory>

#include "platform/engine/Time.h"
#include "platform/input/Input.h"

namespace Brightmarch {

namespace {

class InputSubsystem final : public Engine::Subsystem {
 public:
  const char* name() const override { return "Input"; }
  void OnFrameBegin() override { Engine::Input::BeginFrame(Engine::Time::unscaledDeltaTime()); }
  void OnShutdown() override { Engine::Input::Reset(); }
};

}  // namespace

bool WindowSystemAvailable() { return false; }

bool AddPlatformSubsystems(Engine::EngineLoop& loop, const Engine::AppOptions& options) {
  loop.AddSubsystem(std::make_unique<InputSubsystem>());
  return true;
}

}  // namespace Brightmarch
