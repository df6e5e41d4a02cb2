#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/base/JsonFwd.h"
#include "platform/graph/GraphParam.h"

namespace Engine {

struct GraphDefinition;

// Reads one action's parameters from its file entry, checking each against the graph: variables
// must exist with a fitting type and events must be declared. The first problem is kept.
class ActionReader {
 public:
  ActionReader(const Json& parameters, const GraphDefinition& graph);

  template <typename T>
  void Param(std::string_view key, GraphParam<T>& param, bool required = false);
  void Any(std::string_view key, AnyParam& param, bool required = false);
  void Object(std::string_view key, ObjectParam& param, bool required = false);
  // An event name this graph declares (or "FINISHED"); empty when absent and not required.
  void Event(std::string_view key, std::string& event, bool required = false);
  // The name of one of this graph's variables, of `type` when given.
  void Variable(std::string_view key, std::string& variable, std::optional<GraphValueType> type = {},
                bool required = false);
  void Text(std::string_view key, std::string& text, bool required = false);
  void Flag(std::string_view key, bool& flag);
  void Number(std::string_view key, float& number);

  void Fail(std::string_view key, std::string_view reason);
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  std::vector<std::string> UnknownKeys() const;
  const GraphDefinition& graph() const { return graph_; }

 private:
  const Json* Take(std::string_view key, bool required);
  // A plain value of `type`, or (false) a variable reference kept in `variable` or a failure.
  bool ReadValue(std::string_view key, GraphValueType type, std::string& variable, GraphValue& value,
                 bool required);
  bool ReadVariableReference(std::string_view key, const Json& json, std::string& variable,
                             std::optional<GraphValueType> type);

  const Json& parameters_;
  const GraphDefinition& graph_;
  std::unordered_set<std::string> seen_;
  std::string error_;
};

template <typename T>
void ActionReader::Param(std::string_view key, GraphParam<T>& param, bool required) {
  GraphValue value;
  if (ReadValue(key, GraphDetail::TypeFor<T>::value, param.variable, value, required)) param.Set(std::get<T>(value));
}

}  // namespace Engine
