/*
 * Keeps a list of named reset steps in one process-wide instance and runs them together or singly
 * by name.
 */
#include "platform/engine/ProcessResets.h"

#include <algorithm>
#include <utility>

#include "platform/engine/EngineLoop.h"
#include "platform/engine/Resources.h"

namespace Engine {

ProcessResets& ProcessResets::instance() {
  static ProcessResets resets;
  return resets;
}

// Runs on the first call of instance(), before any caller can register, which puts these two steps
// ahead of all others.
ProcessResets::ProcessResets() {
  Register("Engine.Scenes", [] { EngineLoop::ResetAll(); });
  Register("Engine.Resources", [] { Resources::UnloadUnusedAssets(); });
}

ProcessResets& ProcessResets::Register(std::string name, std::function<void()> reset) {
  auto it = std::find_if(steps_.begin(), steps_.end(), [&](const Step& step) { return step.name == name; });
  if (it != steps_.end()) {
    // Replaced in place, so the running order does not change.
    it->reset = std::move(reset);
  } else {
    steps_.push_back({std::move(name), std::move(reset)});
  }
  return *this;
}

// A step must not register a new name, since push_back could move steps_ under this loop.
void ProcessResets::RunAll() const {
  for (const Step& step : steps_) step.reset();
}

bool ProcessResets::Run(std::string_view name) const {
  auto it = std::find_if(steps_.begin(), steps_.end(), [&](const Step& step) { return step.name == name; });
  if (it == steps_.end()) return false;
  it->reset();
  return true;
}

std::vector<std::string> ProcessResets::names() const {
  std::vector<std::string> all;
  for (const Step& step : steps_) all.push_back(step.name);
  return all;
}

}  // namespace Engine
