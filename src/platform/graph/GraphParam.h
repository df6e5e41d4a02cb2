#pragma once

#include <string>

#include "platform/graph/GraphVariable.h"

namespace Engine {

class GraphAction;

// An action parameter: a value written in the file, or the name of a graph variable read each
// time the action asks ({"var": "target"} in the file).
template <typename T>
struct GraphParam {
  T value{};
  std::string variable;

  GraphParam() = default;
  GraphParam(T literal) : value(std::move(literal)) {}

  bool fromVariable() const { return !variable.empty(); }
  void Set(T literal) {
    value = std::move(literal);
    variable.clear();
  }
  void Bind(std::string variableName) { variable = std::move(variableName); }
  T Get(const GraphVariables& variables) const {
    if (variable.empty()) return value;
    GraphVariable* found = variables.Find(variable);
    if (!found) return value;
    GraphValue converted;
    if (!ConvertGraphValue(found->value(), GraphDetail::TypeFor<T>::value, converted)) return value;
    return std::get<T>(converted);
  }
};

using BoolParam = GraphParam<bool>;
using IntParam = GraphParam<int>;
using FloatParam = GraphParam<float>;
using StringParam = GraphParam<std::string>;
using VectorParam = GraphParam<Vector3>;

// A value of any kind (a method's argument, a side of a comparison); empty when not given.
// `owner` stands for the graph's own object ({"object": "owner"} in the file), so a graph can
// hand its unit to a method on another object.
struct AnyParam {
  bool given = false;
  bool owner = false;
  GraphValue value;
  std::string variable;

  bool empty() const { return !given && !owner && variable.empty(); }
  void Set(GraphValue literal) {
    value = std::move(literal);
    given = true;
    owner = false;
    variable.clear();
  }
  // The variable's current value, or the literal.
  GraphValue Get(const GraphVariables& variables) const {
    if (!variable.empty()) {
      if (GraphVariable* found = variables.Find(variable)) return found->value();
    }
    return value;
  }
};

// Which object an action works on: the graph's own object (the default), the object in a
// variable, or a child of the own object by path.
struct ObjectParam {
  enum class Source { Owner, Variable, Child };
  Source source = Source::Owner;
  std::string name;  // the variable or the child path

  static ObjectParam Owner() { return {}; }
  static ObjectParam Variable(std::string variable) { return {Source::Variable, std::move(variable)}; }
  static ObjectParam Child(std::string path) { return {Source::Child, std::move(path)}; }

  GameObject* Resolve(GameObject* owner, const GraphVariables& variables) const;
};

}  // namespace Engine
