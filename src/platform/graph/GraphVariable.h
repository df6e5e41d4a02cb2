#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/base/JsonFwd.h"
#include "platform/base/NameHash.h"
#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Message.h"
#include "platform/engine/Ref.h"

namespace Engine {

// The kinds of a graph variable, in the order of GraphValue's alternatives.
enum class GraphValueType { Bool, Int, Float, String, Vector, Object };
using GraphValue = std::variant<bool, int, float, std::string, Vector3, Ref<GameObject>>;

std::string_view ToString(GraphValueType type);
bool ParseGraphValueType(std::string_view name, GraphValueType& out);
GraphValueType TypeOf(const GraphValue& value);
GraphValue DefaultValue(GraphValueType type);
// A value of `type` from a file: bools, numbers, strings, [x, y, z], and null for objects.
bool GraphValueFromJson(const Json& json, GraphValueType type, GraphValue& out, std::string& error);
// An int stands in for a float, and a float for an int (truncated), as the editor allows.
bool ConvertGraphValue(const GraphValue& value, GraphValueType type, GraphValue& out);
MessageArg ToMessageArg(const GraphValue& value);
std::string DescribeGraphValue(const GraphValue& value);

// A named, typed value of a graph. Its type is fixed; a write of another kind is refused.
class GraphVariable {
 public:
  GraphVariable(std::string name, GraphValueType type) : name_(std::move(name)), type_(type), value_(DefaultValue(type)) {}

  const std::string& name() const { return name_; }
  GraphValueType type() const { return type_; }
  const GraphValue& value() const { return value_; }
  // False, with nothing changed, when the value cannot become this variable's type.
  bool Set(const GraphValue& value);

  bool boolValue() const;
  int intValue() const;
  float floatValue() const;
  std::string stringValue() const;
  Vector3 vectorValue() const;
  GameObject* objectValue() const;

 private:
  std::string name_;
  GraphValueType type_;
  GraphValue value_;
};

// A graph's variables, in declaration order, found by name.
class GraphVariables {
 public:
  GraphVariable& Declare(const std::string& name, GraphValueType type);
  GraphVariable* Find(std::string_view name) const;
  std::shared_ptr<GraphVariable> Share(std::string_view name) const;
  const std::vector<std::shared_ptr<GraphVariable>>& all() const { return variables_; }
  // Every variable of `source` that this set has under the same name and type takes its value.
  int CopyFrom(const GraphVariables& source);

 private:
  // Names asked for again and again (a component's "Opponent" every step) are found by where
  // the caller's text lives, checked against the variable's name, before the hash is taken.
  // Copies and moves start empty, and a move empties its source: no slot outlives its variable.
  struct Recent {
    struct Slot {
      const char* text = nullptr;
      GraphVariable* variable = nullptr;
    };
    std::array<Slot, 32> slots{};

    Recent() = default;
    Recent(const Recent&) {}
    Recent(Recent&& other) noexcept { other.slots = {}; }
    Recent& operator=(const Recent&) { return slots = {}, *this; }
    Recent& operator=(Recent&& other) noexcept { return slots = {}, other.slots = {}, *this; }
  };

  std::vector<std::shared_ptr<GraphVariable>> variables_;
  std::unordered_map<std::string, GraphVariable*, NameHash, std::equal_to<>> byName_;
  mutable Recent recent_;
};

namespace GraphDetail {
template <typename T> struct TypeFor;
template <> struct TypeFor<bool> { static constexpr GraphValueType value = GraphValueType::Bool; };
template <> struct TypeFor<int> { static constexpr GraphValueType value = GraphValueType::Int; };
template <> struct TypeFor<float> { static constexpr GraphValueType value = GraphValueType::Float; };
template <> struct TypeFor<std::string> { static constexpr GraphValueType value = GraphValueType::String; };
template <> struct TypeFor<Vector3> { static constexpr GraphValueType value = GraphValueType::Vector; };
template <> struct TypeFor<GameObject*> { static constexpr GraphValueType value = GraphValueType::Object; };
}  // namespace GraphDetail

// A live handle to one variable of a graph, as components keep them ("isValid", "Opponent").
// Reads the value each time; undefined when the graph has no such variable of that type.
template <typename T>
class GraphVariableRef {
 public:
  GraphVariableRef() = default;
  explicit GraphVariableRef(std::shared_ptr<GraphVariable> variable)
      : variable_(variable && variable->type() == GraphDetail::TypeFor<T>::value ? std::move(variable) : nullptr) {}

  bool defined() const { return variable_ != nullptr; }
  const std::string& name() const;
  T get() const;
  void set(const T& value) const;
  operator T() const { return get(); }

 private:
  std::shared_ptr<GraphVariable> variable_;
};

using GraphBool = GraphVariableRef<bool>;
using GraphInt = GraphVariableRef<int>;
using GraphFloat = GraphVariableRef<float>;
using GraphString = GraphVariableRef<std::string>;
using GraphVector = GraphVariableRef<Vector3>;
using GraphObject = GraphVariableRef<GameObject*>;

template <typename T>
const std::string& GraphVariableRef<T>::name() const {
  static const std::string none;
  return variable_ ? variable_->name() : none;
}

// The variable's value as a T; T{} when the variable is missing or of another type.
template <typename T>
T ValueOf(const GraphVariable* variable) {
  if (!variable || variable->type() != GraphDetail::TypeFor<T>::value) return T{};
  if constexpr (std::is_same_v<T, bool>) return variable->boolValue();
  else if constexpr (std::is_same_v<T, int>) return variable->intValue();
  else if constexpr (std::is_same_v<T, float>) return variable->floatValue();
  else if constexpr (std::is_same_v<T, std::string>) return variable->stringValue();
  else if constexpr (std::is_same_v<T, Vector3>) return variable->vectorValue();
  else return variable->objectValue();
}

template <typename T>
T GraphVariableRef<T>::get() const {
  return ValueOf<T>(variable_.get());
}

template <typename T>
void GraphVariableRef<T>::set(const T& value) const {
  if (!variable_) return;
  if constexpr (std::is_same_v<T, GameObject*>) variable_->Set(Ref<GameObject>(value));
  else variable_->Set(value);
}

}  // namespace Engine
