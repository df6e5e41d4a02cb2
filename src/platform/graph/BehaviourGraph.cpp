/*
 * Runs a state machine described by a shared definition. BuildRuntime makes this component's own
 * states, actions and variables from it; events and state changes then become requests in queue_,
 * which Process drains, entering the actions of the active state one at a time. processing_ marks
 * that action code may be on the stack: requests made meanwhile are queued and handled by the
 * outer call. Update and FixedUpdate step the entered actions and end in Process, and a graph with
 * nothing due goes idle until something wakes it.
 */
#include "platform/graph/BehaviourGraph.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/graph/ActionReader.h"
#include "platform/graph/GraphActionRegistry.h"

namespace Engine {

GameObject* GraphAction::owner() const { return graph_->gameObject(); }
GraphVariables& GraphAction::variables() const { return graph_->variables(); }
void GraphAction::SendEvent(const std::string& event) const { graph_->SendEvent(event); }

// Finishing sends nothing by itself. It sets the flag and may wake the graph; QueueFinishedIfDone
// sends the finished event once every action of the state has its flag set. A second call does
// nothing.
void GraphAction::Finish() {
  if (finished_) return;
  finished_ = true;
  if (graph_) graph_->ActionFinished();
}

void BehaviourGraph::Reflect(Reflector& r) {
  r.Field("graph", graphName_);
  r.Field("fsmName", fsmName_);
  r.Field("objects", bindings_);
  r.Field("restartOnEnable", restartOnEnable);
}

void BehaviourGraph::Awake() {
  // A definition given through Load before Awake is kept, and BuildRuntime then returns at once
  // because the runtime is already built.
  if (!definition_ && !graphName_.empty()) {
    definition_ = GraphLibrary::Load(graphName_);
    if (!definition_) Debug::LogError("Behaviour graph \"" + graphName_ + "\" could not be loaded and does not run", name());
  }
  BuildRuntime();
}

void BehaviourGraph::ApplyBindings() {
  for (const GraphObjectBinding& binding : bindings_) {
    GraphVariable* variable = FindVariable(binding.variable);
    if (!variable || variable->type() != GraphValueType::Object) {
      Debug::LogError("Behaviour graph " + graphName_ + " has no object variable \"" + binding.variable +
                          "\" for the object the file gives it",
                      name());
      continue;
    }
    variable->Set(binding.object);
  }
}

bool BehaviourGraph::Load(std::shared_ptr<const GraphDefinition> definition) {
  if (!definition) return false;
  // BuildRuntime destroys all actions, so going on here would delete the one whose code is still
  // running.
  if (processing_) {
    // The running action belongs to the graph being replaced.
    Debug::LogError("Behaviour graph " + graphName_ + " cannot load another graph from one of its own actions", name());
    return false;
  }
  // The old actions get their OnExit while they still exist; BuildRuntime clears them further
  // down.
  ExitActiveState();
  definition_ = std::move(definition);
  graphName_ = definition_->name;
  built_ = false;
  started_ = false;
  active_ = -1;
  queue_.clear();
  delayed_.clear();
  BuildRuntime();
  Wake();
  if (awoken()) EnsureStarted();
  return true;
}

// Does nothing until a definition is present, and nothing again until Load clears built_. A
// rebuild starts from the initial variable values.
void BehaviourGraph::BuildRuntime() {
  if (built_ || !definition_) return;
  built_ = true;
  variables_ = GraphVariables();
  for (const GraphVariableDef& v : definition_->variables) variables_.Declare(v.name, v.type).Set(v.initial);
  states_.clear();
  statesStamp_ = ++lastStatesStamp_;
  for (size_t i = 0; i < definition_->states.size(); ++i) {
    const GraphStateDef& def = definition_->states[i];
    // A state's index equals its place in the definition, which lets a transition's targetIndex be
    // used directly on states_.
    auto state = std::make_unique<GraphState>(def.name, static_cast<int>(i));
    state->transitions_ = def.transitions;
    for (const GraphActionSpec& spec : def.actions) {
      std::unique_ptr<GraphAction> action = GraphActionRegistry::instance().Create(spec.type);
      if (!action) continue;  // the loader has checked every type; a registry cleared since is not fatal
      // The back pointers are set before Read. The state lives on the heap behind a unique_ptr, so
      // state_ stays valid when the pointer is moved into states_.
      action->graph_ = this;
      action->state_ = state.get();
      ActionReader reader(*spec.parameters, *definition_);
      action->Read(reader);
      state->actions_.push_back(std::move(action));
    }
    states_.push_back(std::move(state));
  }
  // Comes after the variables have been declared and given their initial values, so a bound object
  // replaces the initial one.
  ApplyBindings();
}

void BehaviourGraph::Start() {
  if (!loaded() && graphName_.empty()) Debug::LogError("Behaviour graph component names no graph and does not run", name());
  EnsureStarted();
}

void BehaviourGraph::EnsureStarted() {
  if (started_ || !canReceive()) return;
  // Set before Process runs, so an event sent by an action of the start state does not start the
  // graph a second time. The start request goes to the front, ahead of anything already queued.
  started_ = true;
  queue_.push_front({Request::Kind::State, definition_->states[definition_->startState].name});
  Process();
}

void BehaviourGraph::SendEvent(const std::string& event) {
  if (!canReceive()) return;
  // Starting first means the event meets the start state rather than no state at all. Sent from
  // within an action, the event just waits in the queue, since the nested Process returns
  // immediately.
  EnsureStarted();
  queue_.push_back({Request::Kind::Event, event});
  Process();
}

void BehaviourGraph::SendEventDelayed(const std::string& event, float delaySeconds) {
  if (delaySeconds <= 0.0f) return SendEvent(event);
  if (!canReceive()) return;
  delayed_.push_back({event, Time::timeAsDouble() + delaySeconds});
  // An idle graph would not get the Update that fires the event.
  Wake();
}

bool BehaviourGraph::SetState(const std::string& state) {
  if (!canReceive()) return false;
  // Unknown names are refused before anything is queued. True means the request was accepted:
  // called from an action, the change happens only after that action returns. Naming the active
  // state exits and enters it again.
  if (FindStateIndex(state) < 0) {
    Debug::LogWarning("Behaviour graph " + graphName_ + " has no state \"" + state + "\"", name());
    return false;
  }
  EnsureStarted();
  queue_.push_back({Request::Kind::State, state});
  Process();
  return true;
}

GraphState* BehaviourGraph::FindState(std::string_view state) const { return GetState(FindStateIndex(state)); }

GraphState* BehaviourGraph::GetState(int index) const {
  return index >= 0 && index < static_cast<int>(states_.size()) ? states_[index].get() : nullptr;
}

int BehaviourGraph::FindStateIndex(std::string_view state) const {
  // Callers often ask with the active state's own name. Every state is entered by a lookup of its
  // name (a transition's target and the start state too), so the active one is the first of it.
  if (active_ >= 0 && state.data() == activeStateName().data() && state.size() == activeStateName().size())
    return active_;
  for (const auto& s : states_) {
    if (s->name() == state) return s->index();
  }
  return -1;
}

// The one place where states change: requests are taken in order, and the actions of a newly
// entered state are entered one by one, each request sent meanwhile waiting for the enter in
// progress to return.
void BehaviourGraph::Process() {
  if (processing_) return;
  processing_ = true;
  // Counts the changes of this whole drain, not of one request, so a cycle of states is caught
  // even when each step is a separate event.
  int changes = 0;
  while (true) {
    if (!queue_.empty()) {
      const Request request = queue_.front();
      queue_.pop_front();
      // An action may have disabled the graph since the request was queued; the requests left are
      // then taken out and dropped.
      if (!canReceive()) continue;
      if (!HandleRequest(request, changes)) break;
      continue;
    }
    // Reached only with an empty queue, so requests go before further enters. If the first of
    // three actions sends an event that leads elsewhere, the other two are never entered.
    if (canReceive() && active_ >= 0 && nextEnter_ < states_[active_]->actions_.size()) {
      EnterNextAction();
      continue;
    }
    QueueFinishedIfDone();
    if (queue_.empty()) break;
  }
  processing_ = false;
  if (!inFrameCall_) IdleIfNothingDue();  // a frame call decides once it has returned
}

// Nothing due is when neither Update nor FixedUpdate would do anything: every change that could
// give them something (an event, a state change, an action finishing from outside, a delayed
// event, enabling, loading) goes through Process or wakes the graph itself.
bool BehaviourGraph::HasFrameWork() const {
  if (!canReceive()) return false;
  if (!started_ || !queue_.empty() || !delayed_.empty()) return true;
  if (active_ < 0) return false;
  const auto& actions = states_[active_]->actions_;
  // Enters can be left waiting when the graph was disabled partway through a state.
  if (nextEnter_ < actions.size()) return true;
  bool allFinished = true;
  for (const auto& action : actions) {
    if (action->finished_) continue;
    // An unfinished action that steps needs frames. One with steps_ at 0 waits for something
    // outside, so it gives no work and also holds back the finished event.
    if (action->entered_ && action->steps_ != 0) return true;
    allFinished = false;
  }
  return allFinished && !finishedQueued_;
}

void BehaviourGraph::IdleIfNothingDue() {
  const bool work = HasFrameWork();
  if (work && idle()) {
    Wake();
  } else if (!work && !idle()) {
    Idle();
  }
}

void BehaviourGraph::ActionFinished() {
  if (!processing_ && idle()) Wake();  // within its own calls, Process decides when they return
}

bool BehaviourGraph::HasFixedSteps() const {
  if (active_ < 0) return false;
  for (const auto& action : states_[active_]->actions_) {
    if (action->entered_ && !action->finished_ && (action->steps_ & GraphAction::kStepsFixedUpdate)) return true;
  }
  return false;
}

// Names are resolved when the request is taken, not when it was sent: if an earlier request moved
// the graph from A to B, the next event is looked up in B. Without a target the request is ignored
// and true is returned; false means the limit was passed and Process must stop.
bool BehaviourGraph::HandleRequest(const Request& request, int& changes) {
  const int target =
      request.kind == Request::Kind::State ? FindStateIndex(request.name) : TransitionTarget(request.name);
  if (target < 0) return true;
  if (++changes > kMaxStateChangesPerStep) {
    Debug::LogError("Behaviour graph " + graphName_ + ": more than " + std::to_string(kMaxStateChangesPerStep) +
                        " state changes at once (a cycle through \"" + activeStateName() + "\"); pending events dropped",
                    name());
    queue_.clear();
    return false;
  }
  ChangeTo(target);
  return true;
}

// The active state's own transitions first, then the global ones.
int BehaviourGraph::TransitionTarget(const std::string& event) const {
  if (active_ >= 0) {
    for (const auto& t : states_[active_]->transitions_) {
      if (t.event == event) return t.targetIndex;
    }
  }
  for (const auto& t : definition_->globalTransitions) {
    if (t.event == event) return t.targetIndex;
  }
  return -1;
}

void BehaviourGraph::ExitActiveState() {
  GraphState* old = activeState();
  if (!old) return;
  for (auto& action : old->actions_) {
    // Finished actions are exited too, while those never reached are skipped. The flag is cleared
    // before OnExit, so a nested exit cannot call it twice.
    if (!action->entered_) continue;
    action->entered_ = false;
    action->OnExit();
  }
}

void BehaviourGraph::ChangeTo(int state) {
  // Runs before active_ moves, so OnExit still sees the old state as the active one. The new
  // actions are not entered here; Process does that from nextEnter_ on.
  ExitActiveState();
  active_ = state;
  nextEnter_ = 0;
  finishedQueued_ = false;
  for (auto& action : states_[state]->actions_) {
    // The same action objects serve every visit to a state, so the flags of the last visit must
    // go.
    action->finished_ = false;
    action->entered_ = false;
  }
}

void BehaviourGraph::EnterNextAction() {
  GraphAction& action = *states_[active_]->actions_[nextEnter_++];
  // Set before OnEnter, so that an exit happening during it still reaches this action's OnExit.
  action.entered_ = true;
  action.OnEnter();
}

void BehaviourGraph::QueueFinishedIfDone() {
  if (active_ < 0 || finishedQueued_ || !canReceive()) return;
  const auto& actions = states_[active_]->actions_;
  if (nextEnter_ < actions.size()) return;
  // all_of is true for an empty list, so a state without actions finishes as soon as it is
  // entered. finishedQueued_ keeps the event to one per visit.
  if (!std::all_of(actions.begin(), actions.end(), [](const auto& a) { return a->finished_; })) return;
  finishedQueued_ = true;
  queue_.push_back({Request::Kind::Event, kFinishedEvent});
}

bool BehaviourGraph::ReEnterAction(GraphAction& action) {
  if (!activeState() || action.state_ != activeState() || !canReceive()) return false;
  // Holding processing_ makes events sent from OnEnter wait. Only the outermost call releases it
  // and drains the queue; inside a running Process the outer loop does so. The action gets no
  // OnExit first.
  const bool outer = !processing_;
  processing_ = true;
  action.finished_ = false;
  action.entered_ = true;
  action.OnEnter();
  if (outer) {
    processing_ = false;
    Process();
  }
  return true;
}

// Actions whose type leaves this step to GraphAction are passed over: their call would do nothing.
template <typename Step>
void BehaviourGraph::RunActions(uint8_t kind, Step step) {
  if (active_ < 0 || processing_) return;
  processing_ = true;
  const int state = active_;
  // This reference survives the steps because Load refuses to replace the states while processing_
  // is set.
  const auto& actions = states_[state]->actions_;
  for (size_t i = 0; i < nextEnter_ && i < actions.size(); ++i) {
    GraphAction& action = *actions[i];
    if (action.finished_ || !action.entered_ || !(action.steps_ & kind)) continue;
    step(action);
    // Even an event without a transition stops the loop: if the first of three actions sends one,
    // the other two miss this step.
    if (!queue_.empty() || active_ != state) break;  // an event ends the state's turn
  }
  processing_ = false;
  Process();
}

void BehaviourGraph::Update() {
  if (!canReceive()) return Idle();  // unloaded: Load wakes it
  // Keeps the Process calls below from idling the graph halfway; the decision falls once at the
  // end.
  inFrameCall_ = true;
  EnsureStarted();
  Process();  // enters left waiting while the graph was disabled
  // Due events go before the step, so after a change of state it is the new state's actions that
  // get OnUpdate in this frame.
  FireDueEvents();
  RunActions(GraphAction::kStepsUpdate, [](GraphAction& action) { action.OnUpdate(); });
  inFrameCall_ = false;
  IdleIfNothingDue();
}

void BehaviourGraph::FixedUpdate() {
  if (!canReceive() || !started_) return;
  if (!HasFixedSteps()) return Process();  // what the actions' turn would end with
  RunActions(GraphAction::kStepsFixedUpdate, [](GraphAction& action) { action.OnFixedUpdate(); });
}

void BehaviourGraph::OnDisable() {
  // Waiting events are lost either way. Without restartOnEnable the state stays active and its
  // actions stay entered; with it, the next EnsureStarted enters the start state again. Variables
  // keep their values in both cases.
  queue_.clear();
  delayed_.clear();
  if (!restartOnEnable) return;
  ExitActiveState();
  active_ = -1;
  started_ = false;
}

void BehaviourGraph::FireDueEvents() {
  if (delayed_.empty()) return;
  const double now = Time::timeAsDouble();
  // The list is kept in order of sending, so it is sorted here; the stable sort lets events due at
  // the same time fire in that order.
  std::stable_sort(delayed_.begin(), delayed_.end(), [](const auto& a, const auto& b) { return a.due < b.due; });
  std::vector<std::string> due;
  while (!delayed_.empty() && delayed_.front().due <= now + 1e-9) {
    // Due events are copied out before any is sent, because the actions they reach may add to
    // delayed_ or clear it. With events due at 1.5 and 2.0 and the time at 1.6, only the first is
    // taken.
    due.push_back(delayed_.front().event);
    delayed_.erase(delayed_.begin());
  }
  for (const std::string& event : due) SendEvent(event);
}

bool BehaviourGraph::SetVariable(std::string_view name, const GraphValue& value) {
  GraphVariable* variable = FindVariable(name);
  if (!variable) {
    Debug::LogWarning("Behaviour graph " + graphName_ + " has no variable \"" + std::string(name) + "\"", this->name());
    return false;
  }
  if (!variable->Set(value)) {
    Debug::LogWarning("Behaviour graph " + graphName_ + ": variable \"" + std::string(name) + "\" is " +
                          std::string(ToString(variable->type())) + ", not " + std::string(ToString(TypeOf(value))),
                      this->name());
    return false;
  }
  return true;
}

// An empty fsmName matches every graph on the object, and a null object gives an empty list. Find
// returns the first match, or null.
std::vector<BehaviourGraph*> BehaviourGraph::GraphsOf(const GameObject* object, std::string_view fsmName) {
  std::vector<BehaviourGraph*> graphs;
  if (!object) return graphs;
  for (BehaviourGraph* graph : object->GetComponents<BehaviourGraph>()) {
    if (fsmName.empty() || graph->fsmName() == fsmName) graphs.push_back(graph);
  }
  return graphs;
}

BehaviourGraph* BehaviourGraph::Find(const GameObject* object, std::string_view fsmName) {
  const auto graphs = GraphsOf(object, fsmName);
  return graphs.empty() ? nullptr : graphs.front();
}

}  // namespace Engine
