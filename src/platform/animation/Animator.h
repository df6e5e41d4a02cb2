#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayhead.h"
#include "platform/engine/Behaviour.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float value = 0.0f;  // bools and triggers as 0 or 1

  void Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("default", value);
  }
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;

  void Reflect(Reflector& r) {
    r.Field("parameter", parameter);
    r.Field("mode", mode);
    r.Field("threshold", threshold);
  }
};

struct AnimatorStateInfo {
  std::string name;
  std::string clip;  // a clip of the animator's list; empty for a state that plays nothing
  float speed = 1.0f;

  void Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("clip", clip);
    r.Field("speed", speed);
  }
};

// From a state (or from any state when `from` is "Any") to another when every condition holds
// and, with an exit time, once the state has played that fraction of its clip.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;

  void Reflect(Reflector& r) {
    r.Field("from", from);
    r.Field("to", to);
    r.Field("conditions", conditions);
    r.Field("hasExitTime", hasExitTime);
    r.Field("exitTime", exitTime);
  }
};

// A small state-machine animator: parameters, states that play clips, and transitions on
// conditions, checked once a frame. Transitions are immediate (no blending is drawn).
class Animator : public Behaviour {
 public:
  void Reflect(Reflector& r) override;
  void Awake() override;
  void Update() override;

  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool HasParameter(const std::string& name) const { return FindParameter(name) != nullptr; }

  // Straight into a state, from its start. False for a state the animator does not have.
  bool Play(const std::string& stateName);
  void PlayNamed(std::string stateName) { Play(stateName); }
  const std::string& currentStateName() const;
  bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
  // Counts passes: 2.5 is half-way through the third pass of a looping clip.
  float currentNormalizedTime() const;
  float speed = 1.0f;

 private:
  static constexpr const char* kAnyState = "Any";
  AnimatorParameter* FindParameter(const std::string& name);
  const AnimatorParameter* FindParameter(const std::string& name) const;
  AnimatorParameter* Writable(const std::string& name, AnimatorParameterType type);
  int FindState(const std::string& name) const;
  const AnimationClip* ClipOf(int state) const;
  bool Holds(const AnimatorCondition& condition) const;
  bool CanTake(const AnimatorTransition& transition) const;
  void Take(const AnimatorTransition& transition);
  void DropBrokenTransitions();

  std::vector<AnimationClip> clips_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorStateInfo> states_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultState_;
  int current_ = -1;
  ClipPlayhead playhead_;
  float stateSeconds_ = 0.0f;  // played in the current state; past the length for a looping clip
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::AnimatorParameterType> {
  static constexpr std::pair<std::string_view, Engine::AnimatorParameterType> values[] = {
      {"Float", Engine::AnimatorParameterType::Float},
      {"Int", Engine::AnimatorParameterType::Int},
      {"Bool", Engine::AnimatorParameterType::Bool},
      {"Trigger", Engine::AnimatorParameterType::Trigger}};
};

template <>
struct Engine::EnumNames<Engine::AnimatorConditionMode> {
  static constexpr std::pair<std::string_view, Engine::AnimatorConditionMode> values[] = {
      {"If", Engine::AnimatorConditionMode::If},           {"IfNot", Engine::AnimatorConditionMode::IfNot},
      {"Greater", Engine::AnimatorConditionMode::Greater}, {"Less", Engine::AnimatorConditionMode::Less},
      {"Equals", Engine::AnimatorConditionMode::Equals},   {"NotEqual", Engine::AnimatorConditionMode::NotEqual}};
};
