/*
 * Runs a state machine that advances one clip's time, sends that clip's events, and switches
 * states by named parameters. Awake removes transitions that cannot work and enters the default
 * state; from then on Update moves the time on and afterwards looks for a transition, testing it
 * with CanTake and entering its target through Take and Play. Parameters link the setters to the
 * conditions that read them, and all kinds are stored as one float. While current_ is -1 nothing
 * plays.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Engine {

void Animator::Reflect(Reflector& r) {
  r.Field("clips", clips_);
  r.Field("parameters", parameters_);
  r.Field("states", states_);
  r.Field("transitions", transitions_);
  r.Field("defaultState", defaultState_);
  r.Field("speed", speed);
}

void Animator::Awake() {
  DropBrokenTransitions();
  // With no default named, the first state is used. A default that is not found leaves current_ as
  // it was; while that is -1, Update does nothing until some Play succeeds.
  if (defaultState_.empty() && !states_.empty()) defaultState_ = states_.front().name;
  if (!defaultState_.empty() && !Play(defaultState_)) {
    Debug::LogError("Animator default state \"" + defaultState_ + "\" does not exist", name());
  }
}

// A transition naming a state, parameter or clip the animator lacks is reported and left out,
// so the rest still runs.
void Animator::DropBrokenTransitions() {
  for (const AnimatorStateInfo& state : states_) {
    // Such a state stays in the list and can be entered, but its normalized time reads 0, so a
    // transition out of it with an exit time above 0 is not taken.
    if (!state.clip.empty() && !ClipOf(FindState(state.name))) {
      Debug::LogError("Animator state \"" + state.name + "\" names an unknown clip \"" + state.clip + "\"", name());
    }
  }
  std::erase_if(transitions_, [this](const AnimatorTransition& t) {
    // Each check overwrites the one before, so only the last problem found is logged.
    std::string problem;
    if (t.from != kAnyState && FindState(t.from) < 0) problem = "unknown state \"" + t.from + "\"";
    if (FindState(t.to) < 0) problem = "unknown state \"" + t.to + "\"";
    for (const AnimatorCondition& c : t.conditions) {
      if (!FindParameter(c.parameter)) problem = "unknown parameter \"" + c.parameter + "\"";
    }
    if (!problem.empty()) Debug::LogError("Animator transition " + t.from + " -> " + t.to + ": " + problem, name());
    return !problem.empty();
  });
}

AnimatorParameter* Animator::FindParameter(const std::string& name) {
  for (auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

const AnimatorParameter* Animator::FindParameter(const std::string& name) const {
  return const_cast<Animator*>(this)->FindParameter(name);
}

// The setters go through here, so a wrong name or type changes no value and is only logged; the
// getters check no type and read an unknown name as 0 or false.
AnimatorParameter* Animator::Writable(const std::string& name, AnimatorParameterType type) {
  AnimatorParameter* parameter = FindParameter(name);
  if (!parameter || parameter->type != type) {
    Debug::LogWarning("Animator parameter '" + name + "' does not exist with that type", this->name());
    return nullptr;
  }
  return parameter;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (auto* p = Writable(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
  // Whole numbers beyond 16777216 may be rounded: 16777217 is stored as 16777216.
  if (auto* p = Writable(name, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
  if (auto* p = Writable(name, AnimatorParameterType::Float)) p->value = value;
}
void Animator::SetTrigger(const std::string& name) {
  if (auto* p = Writable(name, AnimatorParameterType::Trigger)) p->value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto* p = Writable(name, AnimatorParameterType::Trigger)) p->value = 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  const auto* p = FindParameter(name);
  return p && p->value != 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
  const auto* p = FindParameter(name);
  return p ? static_cast<int>(p->value) : 0;
}
float Animator::GetFloat(const std::string& name) const {
  const auto* p = FindParameter(name);
  return p ? p->value : 0.0f;
}

int Animator::FindState(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const AnimationClip* Animator::ClipOf(int state) const {
  if (state < 0) return nullptr;
  for (const auto& clip : clips_) {
    if (clip.name == states_[state].clip) return &clip;
  }
  return nullptr;
}

// Entering the state already current restarts it, and SetTime makes events at time 0 due again on
// the next Advance.
bool Animator::Play(const std::string& stateName) {
  const int state = FindState(stateName);
  if (state < 0) {
    Debug::LogWarning("Animator has no state \"" + stateName + "\"", name());
    return false;
  }
  current_ = state;
  playhead_.SetTime(0.0f);
  stateSeconds_ = 0.0f;
  return true;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return current_ < 0 ? none : states_[current_].name;
}

float Animator::currentNormalizedTime() const {
  const AnimationClip* clip = ClipOf(current_);
  if (!clip || clip->length <= 0) return 0.0f;
  // With a length of 2 and 5 seconds played, a looping clip gives 2.5 and one that does not loop
  // gives 1.
  return std::min(stateSeconds_, clip->loops() ? stateSeconds_ : clip->length) / clip->length;
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const AnimatorParameter* p = FindParameter(c.parameter);
  if (!p) return false;
  switch (c.mode) {
    case AnimatorConditionMode::If: return p->value != 0.0f;
    case AnimatorConditionMode::IfNot: return p->value == 0.0f;
    case AnimatorConditionMode::Greater: return p->value > c.threshold;
    case AnimatorConditionMode::Less: return p->value < c.threshold;
    case AnimatorConditionMode::Equals: return p->value == c.threshold;
    case AnimatorConditionMode::NotEqual: return p->value != c.threshold;
  }
  return false;
}

bool Animator::CanTake(const AnimatorTransition& t) const {
  if (current_ < 0) return false;
  if (t.from == kAnyState) {
    // Without this a transition from any state would restart its own target each frame its
    // conditions hold.
    if (FindState(t.to) == current_) return false;
  } else if (t.from != states_[current_].name) {
    return false;
  }
  if (t.hasExitTime && currentNormalizedTime() < t.exitTime) return false;
  // An empty condition list holds, so such a transition waits for its exit time alone, or goes at
  // once.
  return std::all_of(t.conditions.begin(), t.conditions.end(), [this](const auto& c) { return Holds(c); });
}

void Animator::Take(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    AnimatorParameter* p = FindParameter(c.parameter);
    if (p && p->type == AnimatorParameterType::Trigger) p->value = 0.0f;  // a trigger is used up
  }
  Play(t.to);
}

void Animator::Update() {
  if (current_ < 0) return;
  if (const AnimationClip* clip = ClipOf(current_)) {
    // A clip that runs out holds its last moment.
    const float delta = Time::deltaTime() * speed * states_[current_].speed;
    // The playhead's time wraps on each pass, so the full time is summed here for exit times;
    // playing backwards stops it at 0.
    stateSeconds_ = std::max(0.0f, stateSeconds_ + delta);
    playhead_.Advance(*clip, delta, gameObject());
  }
  // Own transitions before those from any state; one transition a frame.
  for (const bool fromAny : {false, true}) {
    // Earlier entries in the list win, and the state entered first advances on the next frame.
    for (const AnimatorTransition& t : transitions_) {
      if ((t.from == kAnyState) != fromAny || !CanTake(t)) continue;
      Take(t);
      return;
    }
  }
}

}  // namespace Engine
