#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graph/GraphAction.h"
#include "platform/graph/GraphDefinition.h"

namespace Engine {

// A state of a running graph, with its own action objects: code may look them up, change their
// parameters and have the graph enter one again (BehaviourGraph::ReEnterAction).
class GraphState {
 public:
  GraphState(std::string name, int index) : name_(std::move(name)), index_(index) {}

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  const std::vector<std::unique_ptr<GraphAction>>& actions() const { return actions_; }
  const std::vector<GraphTransitionDef>& transitions() const { return transitions_; }

  template <typename T>
  std::vector<T*> FindActions() const {
    std::vector<T*> found;
    for (const auto& action : actions_) {
      if (auto* typed = dynamic_cast<T*>(action.get())) found.push_back(typed);
    }
    return found;
  }
  GraphAction* FindAction(std::string_view typeName) const {
    for (const auto& action : actions_) {
      if (action->typeName() == typeName) return action.get();
    }
    return nullptr;
  }

 private:
  friend class BehaviourGraph;
  std::string name_;
  int index_;
  std::vector<std::unique_ptr<GraphAction>> actions_;
  std::vector<GraphTransitionDef> transitions_;
};

}  // namespace Engine
