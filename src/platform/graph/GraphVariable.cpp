/*
 * Gives graph variables their type rules and their lookup by name. A value written through Set is
 * converted between int and float where needed and must otherwise match the variable's type.
 * GraphVariables owns its variables through a vector, while byName_ and recent_ hold bare pointers
 * to the same objects, so Declare has to keep all three in step. Share and
 * GraphVariableCache::Lookup go through Find first and then match by address to reach the shared
 * pointer.
 */
#include "platform/graph/GraphVariable.h"

#include <cmath>

#include "platform/base/Json.h"
#include "platform/graph/GraphVariableCache.h"

namespace Engine {

namespace {
constexpr std::pair<std::string_view, GraphValueType> kTypeNames[] = {
    {"bool", GraphValueType::Bool},     {"int", GraphValueType::Int},       {"float", GraphValueType::Float},
    {"string", GraphValueType::String}, {"vector", GraphValueType::Vector}, {"object", GraphValueType::Object}};
}  // namespace

std::string_view ToString(GraphValueType type) {
  for (const auto& [name, value] : kTypeNames) {
    if (value == type) return name;
  }
  return "?";
}

bool ParseGraphValueType(std::string_view name, GraphValueType& out) {
  for (const auto& [typeName, value] : kTypeNames) {
    if (typeName == name) return out = value, true;
  }
  return false;
}

// The cast holds only while the enum and the variant list their kinds in one order: a float has
// index 2, which is Float.
GraphValueType TypeOf(const GraphValue& value) { return static_cast<GraphValueType>(value.index()); }

// Each literal's own type picks the variant's alternative: 0 makes an int and 0.0f a float, so the
// suffix matters.
GraphValue DefaultValue(GraphValueType type) {
  switch (type) {
    case GraphValueType::Bool: return false;
    case GraphValueType::Int: return 0;
    case GraphValueType::Float: return 0.0f;
    case GraphValueType::String: return std::string();
    case GraphValueType::Vector: return Vector3::zero();
    case GraphValueType::Object: return Ref<GameObject>();
  }
  return false;
}

bool GraphValueFromJson(const Json& json, GraphValueType type, GraphValue& out, std::string& error) {
  switch (type) {
    case GraphValueType::Bool:
      if (!json.is_boolean()) return error = "expected true or false", false;
      out = json.get<bool>();
      return true;
    case GraphValueType::Int:
      // 1.0 is refused here because it is stored as a floating-point number, while the Float case
      // below takes a plain 1 as well.
      if (!json.is_number_integer()) return error = "expected a whole number", false;
      out = json.get<int>();
      return true;
    case GraphValueType::Float:
      if (!json.is_number()) return error = "expected a number", false;
      out = json.get<float>();
      return true;
    case GraphValueType::String:
      if (!json.is_string()) return error = "expected a string", false;
      out = json.get<std::string>();
      return true;
    case GraphValueType::Vector:
      if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() || !json[2].is_number())
        return error = "expected 3 numbers", false;
      out = Vector3(json[0].get<float>(), json[1].get<float>(), json[2].get<float>());
      return true;
    case GraphValueType::Object:
      if (!json.is_null()) return error = "an object variable starts empty (null)", false;
      out = Ref<GameObject>();
      return true;
  }
  return false;
}

bool ConvertGraphValue(const GraphValue& value, GraphValueType type, GraphValue& out) {
  const GraphValueType from = TypeOf(value);
  if (from == type) return out = value, true;
  if (from == GraphValueType::Int && type == GraphValueType::Float) return out = static_cast<float>(std::get<int>(value)), true;
  if (from == GraphValueType::Float && type == GraphValueType::Int) {
    const float f = std::get<float>(value);
    // NaN and infinity have no int value, so the conversion is refused and out stays as it was.
    if (!std::isfinite(f)) return false;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    return out = static_cast<int>(f), true;
  }
  return false;
}

MessageArg ToMessageArg(const GraphValue& value) {
  return std::visit([](const auto& v) -> MessageArg { return MessageArg(v); }, value);
}

std::string DescribeGraphValue(const GraphValue& value) {
  switch (TypeOf(value)) {
    case GraphValueType::Bool: return std::get<bool>(value) ? "true" : "false";
    case GraphValueType::Int: return std::to_string(std::get<int>(value));
    case GraphValueType::Float: return std::to_string(std::get<float>(value));
    case GraphValueType::String: return std::get<std::string>(value);
    case GraphValueType::Vector: return std::get<Vector3>(value).ToString();
    case GraphValueType::Object: {
      const GameObject* object = std::get<Ref<GameObject>>(value).get();
      return object ? object->name() : "null";
    }
  }
  return "";
}

bool GraphVariable::Set(const GraphValue& value) {
  GraphValue converted;
  if (!ConvertGraphValue(value, type_, converted)) return false;
  value_ = std::move(converted);
  return true;
}

// The typed getters read without converting, unlike Set: floatValue on an Int variable holding 3
// gives 0.0f. The type is tested first because std::get throws on another alternative.
bool GraphVariable::boolValue() const { return type_ == GraphValueType::Bool && std::get<bool>(value_); }
int GraphVariable::intValue() const { return type_ == GraphValueType::Int ? std::get<int>(value_) : 0; }
float GraphVariable::floatValue() const { return type_ == GraphValueType::Float ? std::get<float>(value_) : 0.0f; }
std::string GraphVariable::stringValue() const {
  return type_ == GraphValueType::String ? std::get<std::string>(value_) : std::string();
}
Vector3 GraphVariable::vectorValue() const {
  return type_ == GraphValueType::Vector ? std::get<Vector3>(value_) : Vector3::zero();
}
GameObject* GraphVariable::objectValue() const {
  return type_ == GraphValueType::Object ? std::get<Ref<GameObject>>(value_).get() : nullptr;
}

// Declaring a name again with the same type keeps the variable and its value. Another type puts a
// new variable with a default value at the end of the order; shared handles keep the old one
// alive, but it no longer belongs to this set.
GraphVariable& GraphVariables::Declare(const std::string& name, GraphValueType type) {
  if (GraphVariable* existing = Find(name); existing && existing->type() == type) return *existing;
  auto variable = std::make_shared<GraphVariable>(name, type);
  GraphVariable* raw = variable.get();
  recent_.slots = {};  // the variable replaced may be gone
  std::erase_if(variables_, [&](const auto& v) { return v->name() == name; });
  variables_.push_back(std::move(variable));
  byName_[name] = raw;
  return *raw;
}

GraphVariable* GraphVariables::Find(std::string_view name) const {
  // The address of the text, without its low 3 bits, picks one of 32 slots. Texts 256 bytes apart
  // share one: 0x1000 and 0x1100 both give slot 0, and the later find takes it over.
  Recent::Slot& slot = recent_.slots[(reinterpret_cast<uintptr_t>(name.data()) >> 3) % recent_.slots.size()];
  // A matching address is not enough, as the same buffer may hold other text by now, so the name
  // is compared too.
  if (slot.text == name.data() && slot.variable && slot.variable->name() == name) return slot.variable;
  auto it = byName_.find(name);
  // A miss is not stored in the slot, so a name declared later is found.
  if (it == byName_.end()) return nullptr;
  slot = {name.data(), it->second};
  return it->second;
}

const GraphVariable* GraphVariableCache::Lookup(const GraphVariables& variables) const {
  const auto& all = variables.all();
  variable_.reset();
  const GraphVariable* found = variables.Find(name_);
  for (size_t i = 0; found && i < all.size(); ++i) {
    if (all[i].get() != found) continue;
    // Holding a share keeps this address from being reused, so the pointer comparison in Get
    // cannot match a different variable.
    variable_ = all[i];
    index_ = i;
    break;
  }
  return variable_.get();
}

std::shared_ptr<GraphVariable> GraphVariables::Share(std::string_view name) const {
  // Found by name once, then by address: names are unique, and getters ask every frame.
  const GraphVariable* found = Find(name);
  if (!found) return nullptr;
  for (const auto& variable : variables_) {
    if (variable.get() == found) return variable;
  }
  return nullptr;
}

int GraphVariables::CopyFrom(const GraphVariables& source) {
  int copied = 0;
  for (const auto& from : source.variables_) {
    GraphVariable* to = Find(from->name());
    // Copies of a set share their variables, so source may hold the very same one; it is skipped
    // and not counted. Copying a set onto itself returns 0.
    if (to && to->type() == from->type() && to != from.get()) {
      to->Set(from->value());
      ++copied;
    }
  }
  return copied;
}

}  // namespace Engine
