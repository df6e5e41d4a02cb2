#pragma once

#include <string>

#include "platform/graph/GraphAction.h"

namespace Engine {

// variable := value (a literal or another variable); every frame when asked.
class SetVariableAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override { Apply(); }

  std::string variable;
  AnyParam value;
  bool everyFrame = false;

 private:
  void Apply();
};

// Writes a variable of another object's graph (all its graphs, or those named `fsmName`).
class SetGraphVariableAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;

  ObjectParam target;
  std::string fsmName;
  std::string variable;
  AnyParam value;
};

// storeIn := the variable of the graph on `source` (the first one, or the one named `fsmName`).
class CopyVariableAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override { Apply(); }

  ObjectParam source;
  std::string fsmName;
  std::string variable;
  std::string storeIn;
  bool everyFrame = false;

 private:
  void Apply();
};

// Compares two values and sends the event that fits: numbers by size, other kinds for equality.
class CompareAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override { Apply(); }

  AnyParam left;
  AnyParam right;
  std::string equalEvent;
  std::string notEqualEvent;
  std::string lessEvent;
  std::string greaterEvent;
  bool everyFrame = false;

 private:
  void Apply();
};

// storeResult := the distance from this object to the target (left as it is while the target is
// empty).
class GetDistanceAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override { Apply(); }

  ObjectParam target;
  std::string storeResult;
  bool everyFrame = false;

 private:
  void Apply();
};

// storeIn := the active object of that name (or path), or the first with that tag; empty when
// there is none.
class FindObjectAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;

  StringParam objectName;
  StringParam tag;
  std::string storeIn;
};

}  // namespace Engine
