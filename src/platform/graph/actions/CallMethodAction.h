#pragma once

#include <string>

#include "platform/graph/GraphAction.h"

namespace Engine {

// Calls a method by name through the named-method tables: on one component type of the target
// when `component` is given, else as a message to every component of the target.
class CallMethodAction : public GraphAction {
 public:
  void Read(ActionReader& r) override;
  void OnEnter() override;
  void OnUpdate() override { Call(); }

  ObjectParam target;
  std::string component;
  std::string method;
  AnyParam argument;
  bool requireReceiver = true;
  bool everyFrame = false;

 private:
  void Call() const;
};

}  // namespace Engine
