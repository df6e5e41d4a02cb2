/*
 * Marks for each state index of a graph whether that state's name is in the set, so HasActive only
 * indexes a vector until the states stamp changes.
 */
#include "platform/graph/GraphStateSet.h"

#include <algorithm>

#include "platform/graph/BehaviourGraph.h"

namespace Engine {

GraphStateSet::GraphStateSet(std::initializer_list<std::string_view> names) : names_(names.begin(), names.end()) {}

GraphStateSet::GraphStateSet(std::span<const std::string_view> names) : names_(names.begin(), names.end()) {}

void GraphStateSet::Resolve(const BehaviourGraph& graph) const {
  const auto& states = graph.states();
  named_.assign(states.size(), false);
  for (size_t i = 0; i < states.size(); ++i)
    named_[i] = std::find(names_.begin(), names_.end(), states[i]->name()) != names_.end();
  // Until this matches the graph's stamp, HasActive resolves again.
  resolvedFor_ = graph.statesStamp();
}

}  // namespace Engine
