#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflector.h"
#include "platform/graph/GraphDefinition.h"
#include "platform/graph/GraphState.h"
#include "platform/graph/GraphVariable.h"

namespace Engine {

// An object variable given its value by the scene or template file that places the graph
// (graph files cannot name scene objects).
struct GraphObjectBinding {
  std::string variable;
  Ref<GameObject> object;

  void Reflect(Reflector& r) {
    r.Field("variable", variable);
    r.Field("object", object);
  }
};

// A behaviour graph running on an object: the state machine of content/graphs/NAME.json with
// its own variables and action objects. An object may carry several, told apart by fsmName
// ("AI", "Player").
//
// Events are handled one at a time: an event sent while the graph is entering a state or
// running its actions waits until that call returns. A change of state runs the exit of every
// entered action of the old state, then the enter of each action of the new one in order.
// Events that arrive while the graph is disabled (or before it has loaded) are dropped. Disabling
// exits the active state; enabled again, the graph starts over from its start state with the
// variables it has (unless restartOnEnable is off: then it stands still and goes on).
class BehaviourGraph : public Behaviour {
 public:
  // Beyond this many state changes in one handling, the rest is dropped and reported: a cycle
  // of immediate transitions would otherwise never end.
  static constexpr int kMaxStateChangesPerStep = 64;

  void Reflect(Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

  // Runs this definition in place of the file named by graphName (before or after Awake), from
  // its start state; variable handles taken before belong to the old run.
  bool Load(std::shared_ptr<const GraphDefinition> definition);
  bool loaded() const { return definition_ != nullptr; }
  const std::string& graphName() const { return graphName_; }
  void SetGraphName(std::string name) { graphName_ = std::move(name); }
  const std::string& fsmName() const { return fsmName_; }
  void SetFsmName(std::string name) { fsmName_ = std::move(name); }
  const GraphDefinition* definition() const { return definition_.get(); }
  bool restartOnEnable = true;

  // The active state, or none before the graph starts.
  GraphState* activeState() const { return active_ >= 0 ? states_[active_].get() : nullptr; }
  const std::string& activeStateName() const { return active_ >= 0 ? states_[active_]->name() : kNoState; }
  bool IsInState(std::string_view state) const { return activeStateName() == state; }
  // The active state's place in states(), -1 before the graph starts.
  int activeStateIndex() const { return active_; }
  // Changes whenever the states are built anew, and differs between any two graphs' builds: what
  // a caller worked out from states() holds while it stands.
  uint64_t statesStamp() const { return statesStamp_; }

  void SendEvent(const std::string& event);
  // On scaled time; dropped if the graph is disabled when it falls due.
  void SendEventDelayed(const std::string& event, float delaySeconds);
  // Straight into a state, through the usual exit and enter. False for an unknown state or a
  // graph that cannot receive events now.
  bool SetState(const std::string& state);

  const std::vector<std::unique_ptr<GraphState>>& states() const { return states_; }
  GraphState* FindState(std::string_view state) const;
  GraphState* GetState(int index) const;
  int FindStateIndex(std::string_view state) const;
  // Enters one action of the active state again (after its parameters were changed).
  bool ReEnterAction(GraphAction& action);

  GraphVariables& variables() { return variables_; }
  const GraphVariables& variables() const { return variables_; }
  GraphVariable* FindVariable(std::string_view name) const { return variables_.Find(name); }
  bool HasVariable(std::string_view name) const { return FindVariable(name) != nullptr; }
  GraphBool BoolVariable(std::string_view name) const { return GraphBool(variables_.Share(name)); }
  GraphInt IntVariable(std::string_view name) const { return GraphInt(variables_.Share(name)); }
  GraphFloat FloatVariable(std::string_view name) const { return GraphFloat(variables_.Share(name)); }
  GraphString StringVariable(std::string_view name) const { return GraphString(variables_.Share(name)); }
  GraphVector VectorVariable(std::string_view name) const { return GraphVector(variables_.Share(name)); }
  GraphObject ObjectVariable(std::string_view name) const { return GraphObject(variables_.Share(name)); }
  // Writes by name; an unknown name or a value of another type is reported and changes nothing.
  bool SetVariable(std::string_view name, const GraphValue& value);
  bool GetBool(std::string_view name) const { return ValueOf<bool>(FindVariable(name)); }
  int GetInt(std::string_view name) const { return ValueOf<int>(FindVariable(name)); }
  float GetFloat(std::string_view name) const { return ValueOf<float>(FindVariable(name)); }
  std::string GetString(std::string_view name) const { return ValueOf<std::string>(FindVariable(name)); }
  Vector3 GetVector(std::string_view name) const { return ValueOf<Vector3>(FindVariable(name)); }
  GameObject* GetObject(std::string_view name) const { return ValueOf<GameObject*>(FindVariable(name)); }
  bool SetBool(std::string_view name, bool value) { return SetVariable(name, value); }
  bool SetInt(std::string_view name, int value) { return SetVariable(name, value); }
  bool SetFloat(std::string_view name, float value) { return SetVariable(name, value); }
  bool SetString(std::string_view name, std::string value) { return SetVariable(name, std::move(value)); }
  bool SetVector(std::string_view name, Vector3 value) { return SetVariable(name, value); }
  bool SetObject(std::string_view name, GameObject* value) { return SetVariable(name, Ref<GameObject>(value)); }
  // Same-named variables of the same type take the other graph's values.
  int CopyVariablesFrom(const BehaviourGraph& other) { return variables_.CopyFrom(other.variables_); }

  // The graphs of an object, all or those of one fsmName.
  static std::vector<BehaviourGraph*> GraphsOf(const GameObject* object, std::string_view fsmName = {});
  static BehaviourGraph* Find(const GameObject* object, std::string_view fsmName);

  // Named-method forms: the agent's answers and plain messages arrive as events.
  void OnNavigationRequestSucceeded() { SendEvent("OnNavigationRequestSucceeded"); }
  void OnNavigationRequestFailed() { SendEvent("OnNavigationRequestFailed"); }

 private:
  struct Request {
    enum class Kind { Event, State } kind;
    std::string name;
  };
  struct DelayedEvent {
    std::string event;
    double due;
  };

  static inline const std::string kNoState;
  bool canReceive() const { return loaded() && isActiveAndEnabled(); }
  void BuildRuntime();
  void ApplyBindings();
  void EnsureStarted();
  void Process();
  bool HandleRequest(const Request& request, int& changes);
  int TransitionTarget(const std::string& event) const;
  void ExitActiveState();
  void ChangeTo(int state);
  void EnterNextAction();
  void QueueFinishedIfDone();
  bool HasFrameWork() const;
  bool HasFixedSteps() const;
  void IdleIfNothingDue();
  friend class GraphAction;
  void ActionFinished();
  template <typename Step>
  void RunActions(uint8_t kind, Step step);
  void FireDueEvents();

  std::string graphName_;
  std::string fsmName_ = "FSM";
  std::vector<GraphObjectBinding> bindings_;
  std::shared_ptr<const GraphDefinition> definition_;
  std::vector<std::unique_ptr<GraphState>> states_;
  GraphVariables variables_;
  bool built_ = false;
  bool started_ = false;
  int active_ = -1;
  uint64_t statesStamp_ = 0;
  static inline uint64_t lastStatesStamp_ = 0;  // kept by design: stamps only grow, so none is met twice
  size_t nextEnter_ = 0;
  bool finishedQueued_ = false;
  bool processing_ = false;
  bool inFrameCall_ = false;  // within Update, which settles idleness once at its end
  std::deque<Request> queue_;
  std::vector<DelayedEvent> delayed_;
};

}  // namespace Engine
