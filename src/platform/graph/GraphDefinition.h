#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/JsonFwd.h"
#include "platform/graph/GraphVariable.h"

namespace Engine {

// The event a state sends when every one of its actions has finished.
inline constexpr const char* kFinishedEvent = "FINISHED";

struct GraphTransitionDef {
  std::string event;
  std::string target;
  int targetIndex = -1;
};

struct GraphActionSpec {
  std::string type;
  std::shared_ptr<const Json> parameters;  // the file's entry without its "type"
};

struct GraphStateDef {
  std::string name;
  std::vector<GraphActionSpec> actions;
  std::vector<GraphTransitionDef> transitions;
};

struct GraphVariableDef {
  std::string name;
  GraphValueType type = GraphValueType::Bool;
  GraphValue initial;
};

// A behaviour graph as its file describes it; shared by every object that runs it.
struct GraphDefinition {
  std::string name;
  std::string source;  // the file it came from, for reports
  std::vector<std::string> events;
  std::vector<GraphVariableDef> variables;
  std::vector<GraphStateDef> states;
  std::vector<GraphTransitionDef> globalTransitions;
  int startState = 0;

  int FindState(std::string_view state) const;
  bool HasEvent(std::string_view event) const;
  const GraphVariableDef* FindVariable(std::string_view variable) const;
};

// Reads graph files:
//   {"start": "Idle",                                   (the first state when absent)
//    "events": ["OnViewRange", ...],                    ("FINISHED" is always there)
//    "variables": [{"name": "target", "type": "object"}, {"name": "damage", "type": "int", "value": 5}],
//    "globalTransitions": [{"event": "ZeroHP", "to": "Dead"}],
//    "states": [{"name": "Idle", "actions": [{"type": "Wait", "seconds": {"var": "delay"}}],
//                "transitions": [{"event": "FINISHED", "to": "Chase"}]}, ...]}
// Variable types: bool, int, float, string, vector, object. An action parameter is a value or
// {"var": NAME}; an object parameter is "owner" (the default), {"var": NAME} or {"child": PATH}; a
// method argument may also be {"object": "owner"}, the graph's own object.
// Every name a file uses is checked: an unknown state, action, parameter, event, variable or
// variable type fails the whole graph with a message naming the file and state.
class GraphLoader {
 public:
  static std::shared_ptr<const GraphDefinition> Parse(const Json& json, const std::string& source, std::string& error);
  static std::shared_ptr<const GraphDefinition> ParseText(const std::string& text, const std::string& source,
                                                          std::string& error);
};

// Graphs by name from content/graphs/NAME.json, read once and kept. A missing or broken file is
// logged with its path and the reason, and gives null.
class GraphLibrary {
 public:
  static std::shared_ptr<const GraphDefinition> Load(const std::string& name);
  static std::string PathOf(const std::string& name);
  static void Clear();
};

}  // namespace Engine
