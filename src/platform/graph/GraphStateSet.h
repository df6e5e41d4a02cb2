#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graph/BehaviourGraph.h"

namespace Engine {

// Some state names, asked about a graph's active state by its index: for a caller that asks
// every physics step. Which of the graph's states carry the names is worked out once per build
// of its states, so asking another graph, or one built anew, works it out again.
class GraphStateSet {
 public:
  GraphStateSet(std::initializer_list<std::string_view> names);
  explicit GraphStateSet(std::span<const std::string_view> names);

  // Whether the active state has one of the names; false before the graph starts.
  bool HasActive(const BehaviourGraph& graph) const {
    const int active = graph.activeStateIndex();
    if (active < 0) return false;
    if (resolvedFor_ != graph.statesStamp()) Resolve(graph);
    return static_cast<size_t>(active) < named_.size() && named_[active];
  }

 private:
  void Resolve(const BehaviourGraph& graph) const;

  std::vector<std::string> names_;
  mutable std::vector<bool> named_;  // by state index
  mutable uint64_t resolvedFor_ = 0;  // the graph's states stamp
};

}  // namespace Engine
