/*
 * Turns the JSON of a graph file into a checked GraphDefinition, or into one message about the
 * first problem met. Build first collects events, variables and states, and only then resolves
 * transitions and tries out the actions, because both may refer to things declared later in the
 * file. The helpers return false and leave the cause in a shared reason string; Build adds the
 * state concerned, and Parse joins both with the source into the final text.
 */
#include <algorithm>
#include <unordered_set>

#include "platform/base/Json.h"
#include "platform/graph/ActionReader.h"
#include "platform/graph/GraphActionRegistry.h"
#include "platform/graph/GraphDefinition.h"

namespace Engine {

int GraphDefinition::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

bool GraphDefinition::HasEvent(std::string_view event) const {
  return event == kFinishedEvent || std::find(events.begin(), events.end(), event) != events.end();
}

// The pointer leads into the variables vector, so it holds only until that vector grows.
const GraphVariableDef* GraphDefinition::FindVariable(std::string_view variable) const {
  for (const auto& v : variables) {
    if (v.name == variable) return &v;
  }
  return nullptr;
}

namespace {

// A load problem: where it is (empty for the graph as a whole) and what is wrong.
struct LoadError {
  std::string state;
  std::string reason;
};

// The callers make sure json is an object first, since key() is not available on the elements of a
// list.
bool CheckKeys(const Json& json, std::initializer_list<std::string_view> known, std::string& reason) {
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
      reason = "unknown field \"" + it.key() + "\"";
      return false;
    }
  }
  return true;
}

bool ReadNameList(const Json& json, std::vector<std::string>& out, std::string& reason) {
  // The assignment binds tighter than the comma, so this sets the reason and then returns false;
  // the other readers below use the same form.
  if (!json.is_array()) return reason = "\"events\" must be a list of names", false;
  for (const auto& item : json) {
    if (!item.is_string()) return reason = "\"events\" must be a list of names", false;
    out.push_back(item.get<std::string>());
  }
  return true;
}

bool ReadVariables(const Json& json, GraphDefinition& graph, std::string& reason) {
  if (!json.is_array()) return reason = "\"variables\" must be a list", false;
  for (const auto& item : json) {
    if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("type") ||
        !item["type"].is_string()) {
      return reason = "each variable needs a \"name\" and a \"type\"", false;
    }
    GraphVariableDef def;
    def.name = item["name"].get<std::string>();
    const std::string where = "variable \"" + def.name + "\": ";
    if (!CheckKeys(item, {"name", "type", "value"}, reason)) return reason = where + reason, false;
    const std::string typeName = item["type"].get<std::string>();
    if (!ParseGraphValueType(typeName, def.type)) return reason = where + "unknown type \"" + typeName + "\"", false;
    // The graph holds only the variables read so far, so a match here means an earlier entry has
    // the same name.
    if (graph.FindVariable(def.name)) return reason = where + "declared twice", false;
    // Set before the value is looked at, so a variable without "value" still starts with a value
    // of its declared type.
    def.initial = DefaultValue(def.type);
    if (item.contains("value") && !GraphValueFromJson(item["value"], def.type, def.initial, reason)) {
      return reason = where + reason, false;
    }
    graph.variables.push_back(std::move(def));
  }
  return true;
}

bool ReadTransitions(const Json& json, const char* key, std::vector<GraphTransitionDef>& out, std::string& reason) {
  if (!json.is_array()) return reason = std::string("\"") + key + "\" must be a list", false;
  for (const auto& item : json) {
    // With both names present, a size of 2 rules out further fields, which does the work of
    // CheckKeys here.
    if (!item.is_object() || !item.contains("event") || !item["event"].is_string() || !item.contains("to") ||
        !item["to"].is_string() || item.size() != 2) {
      return reason = "a transition is {\"event\": NAME, \"to\": STATE}", false;
    }
    // The target stays a name with index -1 for now, as the state it points to may not have been
    // read yet.
    out.push_back({item["event"].get<std::string>(), item["to"].get<std::string>()});
  }
  return true;
}

// Events and targets of transitions must be known; the target's index is filled in.
bool ResolveTransitions(std::vector<GraphTransitionDef>& transitions, const GraphDefinition& graph,
                        std::string& reason) {
  // Needs the complete state list. With the states Idle and Chase in that order, a transition to
  // "Chase" gets the index 1, even when it belongs to Idle.
  for (auto& t : transitions) {
    if (!graph.HasEvent(t.event)) return reason = "transition on unknown event \"" + t.event + "\"", false;
    t.targetIndex = graph.FindState(t.target);
    if (t.targetIndex < 0) return reason = "transition to unknown state \"" + t.target + "\"", false;
  }
  return true;
}

// Makes a throwaway action and lets it read its parameters against the graph, so the check follows
// the same code that reads them for a running graph. The action is never entered and is gone when
// this returns. UnknownKeys comes after Read, since what counts as known depends on what the
// action asked for.
bool CheckAction(const GraphActionSpec& spec, const GraphDefinition& graph, std::string& reason) {
  std::unique_ptr<GraphAction> action = GraphActionRegistry::instance().Create(spec.type);
  if (!action) return reason = "unknown action \"" + spec.type + "\"", false;
  ActionReader reader(*spec.parameters, graph);
  action->Read(reader);
  if (reader.failed()) return reason = "action " + spec.type + ": " + reader.error(), false;
  const auto unknown = reader.UnknownKeys();
  if (!unknown.empty()) return reason = "action " + spec.type + ": unknown parameter \"" + unknown.front() + "\"", false;
  return true;
}

bool ReadState(const Json& json, GraphStateDef& state, std::string& reason) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
    return reason = "each state needs a \"name\"", false;
  }
  // Stored before the remaining checks, so that Build can name the state if one of them fails.
  state.name = json["name"].get<std::string>();
  if (!CheckKeys(json, {"name", "actions", "transitions"}, reason)) return false;
  if (json.contains("actions")) {
    if (!json["actions"].is_array()) return reason = "\"actions\" must be a list", false;
    for (const auto& item : json["actions"]) {
      if (!item.is_object() || !item.contains("type") || !item["type"].is_string()) {
        return reason = "each action needs a \"type\"", false;
      }
      // A copy owned by the spec, because the parsed file does not outlive loading while the
      // definition does. "type" is taken out so that it is not reported as an unknown parameter.
      auto parameters = std::make_shared<Json>(item);
      parameters->erase("type");
      state.actions.push_back({item["type"].get<std::string>(), std::move(parameters)});
    }
  }
  return !json.contains("transitions") || ReadTransitions(json["transitions"], "transitions", state.transitions, reason);
}

// On failure the graph is left partly filled, and Parse throws it away. The error's state is set
// only while a particular state is at fault.
bool Build(const Json& json, GraphDefinition& graph, LoadError& error) {
  std::string& reason = error.reason;
  if (!json.is_object()) return reason = "a graph file holds one JSON object", false;
  if (!CheckKeys(json, {"name", "start", "events", "variables", "globalTransitions", "states"}, reason)) return false;
  if (json.contains("name")) {
    if (!json["name"].is_string()) return reason = "\"name\" must be a string", false;
    graph.name = json["name"].get<std::string>();
  }
  if (json.contains("events") && !ReadNameList(json["events"], graph.events, reason)) return false;
  if (json.contains("variables") && !ReadVariables(json["variables"], graph, reason)) return false;
  // Refusing an empty list also keeps the default start index 0 valid for files without "start".
  if (!json.contains("states") || !json["states"].is_array() || json["states"].empty()) {
    return reason = "a graph needs a list of \"states\"", false;
  }
  std::vector<const Json*> stateJson;
  for (const auto& item : json["states"]) {
    GraphStateDef state;
    // If the name itself was missing, state.name is still empty and the message mentions no state.
    if (!ReadState(item, state, reason)) return error.state = state.name, false;
    if (graph.FindState(state.name) >= 0) return error.state = state.name, reason = "state declared twice", false;
    graph.states.push_back(std::move(state));
  }
  if (json.contains("globalTransitions") &&
      !ReadTransitions(json["globalTransitions"], "globalTransitions", graph.globalTransitions, reason)) {
    return false;
  }
  // Runs after the states are collected but before the loop sets error.state, so a bad global
  // transition is reported against the graph as a whole.
  if (!ResolveTransitions(graph.globalTransitions, graph, reason)) return false;
  for (GraphStateDef& state : graph.states) {
    error.state = state.name;
    if (!ResolveTransitions(state.transitions, graph, reason)) return false;
    for (const GraphActionSpec& action : state.actions) {
      if (!CheckAction(action, graph, reason)) return false;
    }
  }
  // Otherwise a bad "start" would be blamed on the last state checked.
  error.state.clear();
  if (json.contains("start")) {
    const std::string start = json["start"].is_string() ? json["start"].get<std::string>() : "";
    graph.startState = graph.FindState(start);
    if (graph.startState < 0) return reason = "unknown start state \"" + start + "\"", false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const GraphDefinition> GraphLoader::Parse(const Json& json, const std::string& source,
                                                         std::string& error) {
  auto graph = std::make_shared<GraphDefinition>();
  graph->source = source;
  LoadError problem;
  if (!Build(json, *graph, problem)) {
    // For example: Graph content/graphs/Guard.json, state "Idle": unknown action "Jump". Without a
    // state, the middle part is left out.
    error = "Graph " + source + (problem.state.empty() ? "" : ", state \"" + problem.state + "\"") + ": " +
            problem.reason;
    return nullptr;
  }
  if (graph->name.empty()) {
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole source is
    // kept. "content/graphs/Guard.json" becomes "Guard.json", and dropping the last 5 characters
    // leaves "Guard".
    std::string name = source.substr(source.find_last_of('/') + 1);
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    graph->name = name;
  }
  return graph;
}

std::shared_ptr<const GraphDefinition> GraphLoader::ParseText(const std::string& text, const std::string& source,
                                                             std::string& error) {
  Json json = ParseJson(text, source);
  // Text that cannot be parsed shows up as a discarded value, which has to be caught here; Parse
  // would report it only as not being an object.
  if (json.is_discarded()) {
    error = "Graph " + source + ": not valid JSON";
    return nullptr;
  }
  return Parse(json, source, error);
}

}  // namespace Engine
