/*
 * Turns the JSON of one graph action into typed parameters. Each read fetches its key through
 * Take, which notes the key as asked for, and then stores either a literal or a name checked
 * against the graph. Problems are not thrown: the first one stays in error_, and from then on Take
 * returns null, so a run of reads needs no test in between and failed() can be looked at once at
 * the end. UnknownKeys compares the entry's keys with those asked for, so it belongs after the
 * last read.
 */
#include "platform/graph/ActionReader.h"

#include "platform/base/Json.h"
#include "platform/graph/GraphDefinition.h"

namespace Engine {

namespace {
// Int and Float pass for each other, so an Int variable may feed a Float parameter; other types
// must match exactly.
bool Compatible(GraphValueType have, GraphValueType want) {
  const auto numeric = [](GraphValueType t) { return t == GraphValueType::Int || t == GraphValueType::Float; };
  return have == want || (numeric(have) && numeric(want));
}
}  // namespace

// Both arguments are kept by reference and must outlive the reader.
ActionReader::ActionReader(const Json& parameters, const GraphDefinition& graph)
    : parameters_(parameters), graph_(graph) {}

void ActionReader::Fail(std::string_view key, std::string_view reason) {
  if (error_.empty()) error_ = "parameter \"" + std::string(key) + "\": " + std::string(reason);
}

const Json* ActionReader::Take(std::string_view key, bool required) {
  // A failed reader also stops noting keys, so after an error UnknownKeys may list keys whose
  // reads came later.
  if (failed()) return nullptr;
  const std::string name(key);
  seen_.insert(name);
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    if (required) Fail(key, "is required");
    return nullptr;
  }
  return &*it;
}

bool ActionReader::ReadVariableReference(std::string_view key, const Json& json, std::string& variable,
                                         std::optional<GraphValueType> type) {
  // The object must hold "var" and nothing else: {"var": "speed", "min": 0} fails. The output name
  // is written only after every check has passed.
  if (!json.is_object() || json.size() != 1 || !json.contains("var") || !json["var"].is_string()) {
    Fail(key, "expected a value or {\"var\": NAME}");
    return false;
  }
  const std::string name = json["var"].get<std::string>();
  const GraphVariableDef* found = graph_.FindVariable(name);
  if (!found) {
    Fail(key, "unknown variable \"" + name + "\"");
    return false;
  }
  if (type && !Compatible(found->type, *type)) {
    Fail(key, "variable \"" + name + "\" is " + std::string(ToString(found->type)) + ", expected " +
                  std::string(ToString(*type)));
    return false;
  }
  variable = name;
  return true;
}

bool ActionReader::ReadValue(std::string_view key, GraphValueType type, std::string& variable, GraphValue& value,
                             bool required) {
  const Json* json = Take(key, required);
  if (!json) return false;
  // An object is taken as a variable reference, never as a literal. False therefore covers three
  // cases: key absent, variable name stored, or failure; Param sets a literal only on true.
  if (json->is_object()) {
    ReadVariableReference(key, *json, variable, type);
    return false;
  }
  std::string reason;
  if (!GraphValueFromJson(*json, type, value, reason)) {
    Fail(key, reason);
    return false;
  }
  return true;
}

void ActionReader::Any(std::string_view key, AnyParam& param, bool required) {
  const Json* json = Take(key, required);
  if (!json) return;
  // Tested before the variable form, which would refuse this object for having no "var".
  if (json->is_object() && json->size() == 1 && json->contains("object")) {
    if ((*json)["object"] != "owner") return Fail(key, "expected {\"object\": \"owner\"}");
    param.owner = true;
    return;
  }
  if (json->is_object()) {
    ReadVariableReference(key, *json, param.variable, std::nullopt);
    return;
  }
  if (json->is_boolean()) return param.Set(json->get<bool>());
  // is_number also holds for integers, so this test has to come first: 3 is stored as an int, 3.0
  // as a float.
  if (json->is_number_integer()) return param.Set(json->get<int>());
  if (json->is_number()) return param.Set(json->get<float>());
  if (json->is_string()) return param.Set(json->get<std::string>());
  if (json->is_null()) return param.Set(Ref<GameObject>());
  GraphValue vector;
  std::string reason;
  if (!GraphValueFromJson(*json, GraphValueType::Vector, vector, reason)) return Fail(key, reason);
  param.Set(vector);
}

void ActionReader::Object(std::string_view key, ObjectParam& param, bool required) {
  const Json* json = Take(key, required);
  if (!json) return;
  // A string other than "owner" ends up in ReadVariableReference, which fails it because it is not
  // an object.
  if (json->is_string() && json->get<std::string>() == "owner") {
    param = ObjectParam::Owner();
  } else if (json->is_object() && json->size() == 1 && json->contains("child") && (*json)["child"].is_string()) {
    param = ObjectParam::Child((*json)["child"].get<std::string>());
  } else {
    std::string variable;
    if (ReadVariableReference(key, *json, variable, GraphValueType::Object)) param = ObjectParam::Variable(variable);
  }
}

void ActionReader::Event(std::string_view key, std::string& event, bool required) {
  const Json* json = Take(key, required);
  if (!json) return;
  if (!json->is_string()) return Fail(key, "expected an event name");
  const std::string name = json->get<std::string>();
  if (!graph_.HasEvent(name)) return Fail(key, "unknown event \"" + name + "\"");
  event = name;
}

void ActionReader::Variable(std::string_view key, std::string& variable, std::optional<GraphValueType> type,
                            bool required) {
  const Json* json = Take(key, required);
  if (!json) return;
  if (!json->is_string()) return Fail(key, "expected a variable name");
  // The bare name is wrapped as {"var": name} so that it goes through the same existence and type
  // checks as a reference.
  const Json reference = {{"var", json->get<std::string>()}};
  ReadVariableReference(key, reference, variable, type);
}

void ActionReader::Text(std::string_view key, std::string& text, bool required) {
  const Json* json = Take(key, required);
  if (!json) return;
  if (!json->is_string()) return Fail(key, "expected a string");
  text = json->get<std::string>();
}

// An absent key leaves the flag as it was, so the caller's initial value serves as the default.
void ActionReader::Flag(std::string_view key, bool& flag) {
  const Json* json = Take(key, false);
  if (!json) return;
  if (!json->is_boolean()) return Fail(key, "expected true or false");
  flag = json->get<bool>();
}

void ActionReader::Number(std::string_view key, float& number) {
  const Json* json = Take(key, false);
  if (!json) return;
  // Whole numbers pass as well, 2 becoming 2.0f.
  if (!json->is_number()) return Fail(key, "expected a number");
  number = json->get<float>();
}

std::vector<std::string> ActionReader::UnknownKeys() const {
  std::vector<std::string> unknown;
  for (auto it = parameters_.begin(); it != parameters_.end(); ++it) {
    if (it.key() != "type" && !seen_.contains(it.key())) unknown.push_back(it.key());
  }
  return unknown;
}

}  // namespace Engine
