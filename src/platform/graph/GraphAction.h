#pragma once

#include <string>

#include "platform/graph/ActionReader.h"
#include "platform/graph/GraphParam.h"

namespace Engine {

class BehaviourGraph;
class GameObject;
class GraphState;

// One action of a state. The graph calls OnEnter when the state is entered (in the state's
// order), OnUpdate every frame and OnFixedUpdate every physics step until the action finishes,
// and OnExit when the state is left. Events an action sends are handled once the call returns.
class GraphAction {
 public:
  virtual ~GraphAction() = default;

  // Reads the parameters from the file; also runs when the file is checked at load.
  virtual void Read(ActionReader& reader) {}
  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnExit() {}

  const std::string& typeName() const { return typeName_; }
  bool finished() const { return finished_; }
  void Finish() { finished_ = true; }

  BehaviourGraph& graph() const { return *graph_; }
  GraphState& state() const { return *state_; }
  GameObject* owner() const;
  GraphVariables& variables() const;

 protected:
  void SendEvent(const std::string& event) const;
  template <typename T>
  T Get(const GraphParam<T>& param) const { return param.Get(variables()); }
  GraphValue Get(const AnyParam& param) const {
    return param.owner ? GraphValue(Ref<GameObject>(owner())) : param.Get(variables());
  }
  GameObject* Get(const ObjectParam& param) const { return param.Resolve(owner(), variables()); }

 private:
  friend class BehaviourGraph;
  friend class GraphActionRegistry;
  BehaviourGraph* graph_ = nullptr;
  GraphState* state_ = nullptr;
  std::string typeName_;
  bool finished_ = false;
  bool entered_ = false;
};

}  // namespace Engine
