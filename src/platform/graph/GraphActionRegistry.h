#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/graph/GraphAction.h"

namespace Engine {

// Hooks of a custom action made from functions rather than a class of its own.
struct GraphActionCallbacks {
  std::function<void(GraphAction&)> enter;
  std::function<void(GraphAction&)> update;
  std::function<void(GraphAction&)> exit;
};

// Every action type a graph file may name. The built-in ones are listed in GraphComponents.cpp;
// the game adds its own (such as the basic attack) by name at start-up.
class GraphActionRegistry {
 public:
  using Factory = std::function<std::unique_ptr<GraphAction>()>;

  static GraphActionRegistry& instance();

  template <typename T>
  void Register(std::string name) {
    static_assert(std::is_base_of_v<GraphAction, T>);
    Add(std::move(name), [] {
      auto action = std::unique_ptr<GraphAction>(new T());
      action->steps_ = StepsOf<T>();
      return action;
    });
  }
  void Register(std::string name, GraphActionCallbacks callbacks);

  bool Has(std::string_view name) const { return factories_.contains(std::string(name)); }
  // Null for an unknown name.
  std::unique_ptr<GraphAction> Create(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  // Where T leaves a step to GraphAction, its member pointer is still GraphAction's.
  template <typename T>
  static constexpr uint8_t StepsOf() {
    using Empty = void (GraphAction::*)();
    return static_cast<uint8_t>((std::is_same_v<decltype(&T::OnUpdate), Empty> ? 0 : GraphAction::kStepsUpdate) |
                                (std::is_same_v<decltype(&T::OnFixedUpdate), Empty> ? 0 : GraphAction::kStepsFixedUpdate));
  }
  GraphActionRegistry();
  void Add(std::string name, Factory factory);

  std::unordered_map<std::string, Factory> factories_;
};

void RegisterBuiltinGraphActions(GraphActionRegistry& registry);

}  // namespace Engine
