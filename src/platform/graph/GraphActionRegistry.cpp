/*
 * Keeps one factory per action type name and makes actions from them. Actions built from plain
 * functions are wrapped in a class that forwards to whichever hooks are set, so a graph runs them
 * like the rest. Create stamps the type name on the action after its factory has built it, so a
 * constructor cannot read it yet.
 */
#include "platform/graph/GraphActionRegistry.h"

#include <algorithm>

namespace Engine {

namespace {
class CallbackAction final : public GraphAction {
 public:
  explicit CallbackAction(GraphActionCallbacks callbacks) : callbacks_(std::move(callbacks)) {}
  void OnEnter() override {
    if (callbacks_.enter) callbacks_.enter(*this);
  }
  void OnUpdate() override {
    if (callbacks_.update) callbacks_.update(*this);
  }
  void OnExit() override {
    if (callbacks_.exit) callbacks_.exit(*this);
  }

 private:
  GraphActionCallbacks callbacks_;
};
}  // namespace

GraphActionRegistry& GraphActionRegistry::instance() {
  // Constant by design: the registration fills it alike every time, and registering again replaces.
  static GraphActionRegistry registry;
  return registry;
}

// The registry passes itself on because instance() is still constructing its static object at this
// point; calling instance() from the registration would re-enter that initialization.
GraphActionRegistry::GraphActionRegistry() { RegisterBuiltinGraphActions(*this); }

void GraphActionRegistry::Add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

void GraphActionRegistry::Register(std::string name, GraphActionCallbacks callbacks) {
  Add(std::move(name), [callbacks] {
    auto action = std::unique_ptr<GraphAction>(new CallbackAction(callbacks));
    // The callbacks have no fixed-step hook, so that flag is left out; with no update hook either,
    // the value is 0.
    action->steps_ = callbacks.update ? GraphAction::kStepsUpdate : 0;
    return action;
  });
}

std::unique_ptr<GraphAction> GraphActionRegistry::Create(const std::string& name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  std::unique_ptr<GraphAction> action = it->second();
  action->typeName_ = name;
  return action;
}

std::vector<std::string> GraphActionRegistry::names() const {
  std::vector<std::string> all;
  for (const auto& [name, factory] : factories_) all.push_back(name);
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace Engine
