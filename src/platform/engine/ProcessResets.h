#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Every piece of process-wide state (statics, single instances, hooks) with the step that puts it
// back to how the process starts, so that a test, or a second start of the game in one process,
// begins from a clean slate in one call. Each layer lists its own steps in one file beside its
// statics (the engine's are in ProcessResets.cpp); the game's registration calls those lists.
class ProcessResets {
 public:
  class StartValues;

  static ProcessResets& instance();

  // Adds the step under `name`; a name registered again keeps its place and takes the new step.
  ProcessResets& Register(std::string name, std::function<void()> reset);
  // Runs every step in the order first registered: the engine's scenes and routines go first, so
  // that no object's OnDestroy finds the state of a layer already put back.
  void RunAll() const;
  // Runs the one step named, for a test that puts back one piece of state mid-way ("the next
  // start" of a subsystem). False when no step has that name.
  bool Run(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  ProcessResets();

  struct Step {
    std::string name;
    std::function<void()> reset;
  };
  std::vector<Step> steps_;
};

// The values a set of statics hold when the process starts. Made as a namespace-scope constant in
// the file that includes the statics' header, it is copied before main runs and after the statics
// themselves are set (an inline static defined earlier in a translation unit is set first), so the
// copies are the compiled start values whatever a test changed later.
class ProcessResets::StartValues {
 public:
  template <typename T>
  StartValues& Keep(T& variable) {
    restores_.push_back([&variable, start = variable] { variable = start; });
    return *this;
  }
  // A shared value that may be changed in place gets a fresh copy of its start, not the same one.
  template <typename T>
    requires(!std::is_const_v<T>)
  StartValues& Keep(std::shared_ptr<T>& variable) {
    if (!variable) return Keep<std::shared_ptr<T>>(variable);
    restores_.push_back([&variable, start = T(*variable)] { variable = std::make_shared<T>(start); });
    return *this;
  }
  void Restore() const {
    for (const auto& restore : restores_) restore();
  }

 private:
  std::vector<std::function<void()>> restores_;
};

}  // namespace Engine
