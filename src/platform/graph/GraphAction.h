#pragma once

#include <cstdint>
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
  // Finished from outside the graph's own calls (a callback, another component), the graph
  // wakes to send its state's FINISHED at its next frame call, as it would have while awake.
  void Finish();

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
  // Which of OnUpdate / OnFixedUpdate the type overrides (every one for a type made otherwise):
  // a graph whose running actions need neither leaves the frame passes until something happens.
  uint8_t steps_ = kStepsUpdate | kStepsFixedUpdate;
  static constexpr uint8_t kStepsUpdate = 1, kStepsFixedUpdate = 2;
};

}  // namespace Engine
