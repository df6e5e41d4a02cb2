#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/graph/GraphVariable.h"

namespace Engine {

// One variable of a graph, found by name once and read in place after: for a caller that asks
// every physics step. A set built anew (its graph given another definition) no longer holds the
// variable kept where it was, and the name is looked up again; a name the set lacks is asked
// for each time.
class GraphVariableCache {
 public:
  explicit GraphVariableCache(std::string name) : name_(std::move(name)) {}

  // Inline: the kept variable is the answer nearly every time, and callers ask every step.
  const GraphVariable* Get(const GraphVariables& variables) const {
    const auto& all = variables.all();
    if (variable_ && index_ < all.size() && all[index_] == variable_) return variable_.get();
    return Lookup(variables);
  }

 private:
  const GraphVariable* Lookup(const GraphVariables& variables) const;
  std::string name_;
  mutable std::shared_ptr<GraphVariable> variable_;
  mutable size_t index_ = 0;
};

}  // namespace Engine
